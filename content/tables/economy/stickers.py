"""The album: four themes of four series of six stickers, and the packs that hold them."""

from _rows import in_turn

STARS = [1, 1, 1, 2, 2, 3]
COINS_FOR_A_SPARE = {1: 300, 2: 900, 3: 3000}
LUCKY_PACK_STARS = {1: 55, 2: 33, 3: 12}
SERIES_REWARDS = ["Gem_100 HeroSplinter_2_30", "Gem_100 GearCoupon_3", "Gem_150 CastleStone_15", "Gem_150 KingCoupon_3"]

# name, album tab, frame colour, bonus when complete, its text, series
THEMES = [
    ("Life in the Keep", "Hero", "Blue", "Hp_8%", "All heroes: health +[F1]%", {
        "The Armoury": "Short Sword, Round Shield, Iron Helm, Crossbow, War Hammer, Winged Blade",
        "The Kitchen": "Fresh Loaf, Cheese Wheel, Stew Pot, Roast Leg, Honey Jar, Victory Cake",
        "The Workshop": "Spanner, Oil Can, Coil Spring, Anvil, Pocket Watch, Master Cog",
        "The Night Watch": "Torch, Alarm Bell, Ring of Keys, Spyglass, Watchtower, Wise Owl",
    }),
    ("Beyond the Wall", "Hero", "Green", "Atk_8%", "All heroes: attack +[F1]%", {
        "Whispering Wood": "Acorn, Toadstool, Oak Leaf, Red Fox, Great Stag, Elder Tree",
        "Sunken Sands": "Cactus, Scorpion, Camel, Oasis, Scarab, Lost Pyramid",
        "Frozen Pass": "Snowflake, Pine Tree, Snowman, Grey Wolf, Ice Crystal, Mammoth",
        "Cinder Peaks": "Campfire, Cave Bat, Salamander, Volcano, Dragon Egg, Phoenix",
    }),
    ("The Mage's Tower", "Hero", "Violet", "Crit_4%", "All heroes: critical chance +[F1]%", {
        "The Library": "Quill, Candle, Sealed Scroll, Spellbook, Hourglass, Crystal Ball",
        "The Laboratory": "Bitter Herbs, Mortar, Round Flask, Cauldron, Love Potion, Sage's Stone",
        "The Observatory": "Half Moon, Compass, Telescope, Ringed Planet, Comet, Eclipse",
        "The Menagerie": "Frog, Black Cat, Raven, Serpent, Griffin, Unicorn",
    }),
    ("The Royal Court", "King", "Orange", "AtkSpeed_5%", "All heroes: attack speed +[F1]%", {
        "The Regalia": "Signet Ring, Velvet Cape, Goblet, Sceptre, Throne, Crown",
        "The Tourney": "Pennant, Horseshoe, Target, Lance, Charger, Champion's Cup",
        "The Banquet": "Grapes, Drum, Lute, Jester's Cap, Masquerade, Fireworks",
        "The Treasury": "Copper Coins, Scales, Padlock, Gold Bars, Pearl Necklace, Great Diamond",
    }),
]


def tables(out):
    for number, (name, tab, colour, bonus, bonus_text, series) in enumerate(THEMES, 1):
        theme, upgrade = f"T{number}", f"StickerTheme{number}"
        out.add("RogueData", ID=upgrade, Type="Sticker", ChineseName=name, Info=bonus_text, ExEntry=[f"AllHero*{bonus}"])
        out.add("StickerData", ID=theme, Type="Theme", Name=name, BelongsTo=tab, ThemeColor=colour, Rogue=upgrade)
        for place, (title, stickers) in enumerate(series.items(), 1):
            add_series(out, f"S{number}{place}", title, theme, colour, in_turn(SERIES_REWARDS, place), stickers.split(", "))
        for kind in range(4):
            out.add("LotteryData", LotteryID=f"StickerPack_{kind}", Bonus=f"Theme_{theme}", Weight=25)
    for stars, weight in LUCKY_PACK_STARS.items():
        out.add("LotteryData", LotteryID=f"StickerPack_0_{stars}", Bonus=f"Star_{stars}", Weight=weight)


def add_series(out, key, title, theme, colour, rewards, names):
    out.add("StickerData", ID=key, Type="Series", Name=title, BelongsTo=theme, ThemeColor=colour, Reward=rewards.split())
    for place, (name, stars) in enumerate(zip(names, STARS, strict=True), 1):
        out.add("StickerData", ID=f"{key}{place:02}", Type="Sticker", Name=name, BelongsTo=key, ThemeColor=colour, Star=stars,
                Conversion=f"Coin_{COINS_FOR_A_SPARE[stars]}")
