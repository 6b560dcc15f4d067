"""The collectible units, as the battle tables define them."""


def heroes(out, rarity=None):
    return [row for row in out.rows("HeroData") if row.isHero and rarity in (None, row.rare)]


def kings(out, rarity=None):
    return [row for row in out.rows("HeroData") if row.Type == "King" and rarity in (None, row.rare)]


def gears(out, rarity=None):
    return [row for row in out.rows("FunGearData") if row.Type == "FunGear" and rarity in (None, row.rare)]
