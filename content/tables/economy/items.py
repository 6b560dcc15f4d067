"""One row for every item type: its name, its frame, what it is for and where to get it."""

from _rarities import RARITY_NAMES

HERO_SOURCES = "Call_Hero Cover_Ordinar Cover_Elite Endless Shop_GiftBag"
KING_SOURCES = "Call_King HolidayNewYear Shop_GiftBag"

# type, name, frame, description, where to get it
ITEMS = [
    ("Coin", "Coins", 1, "Pay for training and promoting heroes.", "Cover_Ordinar Task_Day Endless Shop_GiftBag"),
    ("Gem", "Gems", 3, "Pay for summons, energy and rare goods.", "Task_Day Task_Week Fund Shop_GiftBag"),
    ("Energy", "Energy", 2, "Spent on battles. Refills over time.", ""),
    ("Exp", "Experience", 1, "Raises your commander level.", ""),
    ("CoinLevel", "Coin Purse", 1, "Holds more coins the further you have marched.", ""),
    ("SkillGem", "Talent Stone", 3, "A stone that hums with talent.", ""),
    ("Hero", "Hero Card", 2, "Recruits or promotes the hero", "Call_Hero Shop_GiftBag"),
    ("RandomHero", "Mystery Hero", 3, "A random hero card of this rarity.", ""),
    ("HeroRank", "Hero Card", 3, "A hero card.", ""),
    ("HeroSplinter", "Hero Scroll", 2, "Levels up any hero of the same rarity.", HERO_SOURCES),
    ("RandomHeroSplinter", "Mystery Scroll", 2, "Scrolls for a random hero.", ""),
    ("King", "King Card", 4, "Crowns or promotes the king", KING_SOURCES),
    ("RandomKing", "Mystery King", 4, "A random king card of this rarity.", ""),
    ("KingSplinter", "Royal Seal", 3, "Levels up any king of the same rarity.", "Call_King Cover_DreamNightmare End_Fund"),
    ("RandomKingSplinter", "Mystery Seal", 3, "Seals for a random king.", ""),
    ("Kingfragment", "Crown Shard", 4, "Gather enough to forge this king's card.", KING_SOURCES),
    ("KingCoupon", "Royal Summons", 4, "Pays for one king summon.", "Task_Week Endless RiskFun Shop_GiftBag"),
    ("FunGear", "Gear", 2, "Unlocks or upgrades the gear", "Call_FunGen"),
    ("RandomFunGear", "Mystery Gear", 2, "A random gear of this rarity.", ""),
    ("GearCoupon", "Forge Ticket", 3, "Pays for one gear from the forge.", "Task_Day Endless Shop_GiftBag"),
    ("Machine", "Siege Engine", 2, "A machine of war.", ""),
    ("WallStone", "Wall Brick", 1, "Strengthens the castle wall.", "Cover_Ordinar Task_Day Endless"),
    ("CastleStone", "Keystone", 3, "Raises the castle's level.", "Cover_Elite Task_Week Endless"),
    ("CastleSkin", "Castle Blueprint", 4, "Unlocks or improves the castle style [F1].", "HolidayNewYear Shop_GiftBag"),
    ("NoAdCoupon", "Skip Ticket", 3, "Claims a video's reward without the video.", ""),
    ("VIPCard", "[F1]-Day VIP", 3, "Grants all VIP perks for [F1] {F1|one:day|other:days}.", ""),
    ("SVIPCard", "[F1]-Day SVIP", 4, "Grants all SVIP perks for [F1] {F1|one:day|other:days}.", ""),
    ("Cabbage", "Cabbage", 2, "Feed it to the piggy bank to make room for more gems.", ""),
    ("Pickaxe", "Pickaxe", 2, "Digs up one tile of the Old Mine.", ""),
    ("Sticker", "Sticker", 2, "Belongs in your album. A spare one turns into coins.", "Sticker"),
    ("StickerPack0", "Lucky Sticker Pack", 4, "Holds a sticker that you are missing, while any is.", ""),
    ("StickerPack1", "1-Star Sticker Pack", 1, "Holds a one-star sticker.", ""),
    ("StickerPack2", "2-Star Sticker Pack", 2, "Holds a two-star sticker.", ""),
    ("StickerPack3", "3-Star Sticker Pack", 3, "Holds a three-star sticker.", ""),
    ("Head", "Portrait", 3, "A new face for your profile.", ""),
    ("HeadFrame", "Portrait Frame", 3, "A new frame for your portrait.", ""),
    ("ChallengeChest1", "Wooden Chest", 1, "Supplies won in the Endless Siege.", ""),
    ("ChallengeChest2", "Iron Chest", 2, "Training goods won in the Endless Siege.", ""),
    ("ChallengeChest3", "Golden Chest", 3, "Riches won in the Endless Siege.", ""),
    ("ChallengeChest4", "Royal Chest", 4, "The rarest spoils of the Endless Siege.", ""),
    ("DailyAp", "Daily Points", 1, "Open today's task chests.", ""),
    ("WeeklyAp", "Weekly Points", 2, "Open this week's task chests.", ""),
    ("SignInAp", "Sign-in Points", 1, "Open the sign-in chests.", ""),
    ("Day7TaskAP", "Recruit Points", 1, "Earned in your first week.", ""),
    ("DailyLevelAp", "Valour", 2, "Opens the chests of the daily battles.", ""),
    ("MonsterBookAp", "Lore", 2, "Opens the chests of the monster book.", ""),
    ("EndlessPassAp", "Siege Medal", 3, "Advances this season's Siege Pass.", "Endless"),
    ("ThemeChallengeTaskAp", "Challenge Points", 2, "Open the chests of the theme challenge.", ""),
    ("Holiday1Currency1", "Lantern", 4, "Pays for one draw at the Lantern Festival.", "HolidayNewYear"),
    ("Holiday1Currency2", "Firecracker", 3, "Buys goods in the festival store.", "HolidayNewYear"),
    ("Holiday1Currency3", "Red Envelope", 3, "Admits you to one festival duel.", "HolidayNewYear"),
    ("Holiday1TaskAp", "Festival Cheer", 2, "Opens the festival's task chests.", ""),
    ("Holiday1PassPts", "Festival Stamp", 2, "Advances the Festival Pass.", ""),
    ("Holiday2Currency1", "Arena Token", 4, "Pays for one spin of the arena wheel.", "HolidayNewYear"),
    ("Holiday2Currency2", "Laurel", 3, "Buys goods in the arena store.", "HolidayNewYear"),
    ("Holiday2Currency3", "Gauntlet", 3, "Admits you to one arena duel.", "HolidayNewYear"),
    ("Holiday2TaskAp", "Arena Fame", 2, "Opens the arena's task chests.", ""),
    ("Holiday2PassPts", "Arena Stamp", 2, "Advances the Arena Pass.", ""),
]


def tables(out):
    for kind, name, frame, info, sources in ITEMS:
        targets = [f"0|Jump_{source}" for source in sources.split()]
        out.add("ItemData", ID=kind, Type=kind, name=name, ShowRare=frame, Info=info, Info2=info, ToTarget=targets)
    for rarity, name in RARITY_NAMES.items():
        out.text(f"Item_name_HeroRank_{rarity}", f"{name} Hero")
        for column in ("Info", "Info2"):
            out.text(f"Item_{column}_HeroRank_{rarity}", f"One of the {name.lower()} heroes.")
