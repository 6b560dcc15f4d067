"""The five kings: their attack, their active skill, and what their levels and stars unlock."""

from dataclasses import dataclass

from _balance import BASE_ATK, KING_ATK, RARITY_BONUS, body
from _skills import add_skills, attack, buff

REACH = 10
ARMY_BONUS = ["AllHero*Atk_2%", "AllHero*Hp_1%"]  # With every fifth level.


@dataclass
class King:
    id: str
    name: str
    rank: str
    rare: int
    glow: str
    classes: list
    favourites: list  # The three heroes that its levels help.
    skill_name: str
    info: str
    skill: dict  # F1 is the cooldown, F2 the damage in percent of attack.
    stars: list
    folder: str = "Kings"


def star(info, upgrade="", entries=(), **parameters):
    return dict(Info=info, UpgradeBuff=upgrade, ExEntry=list(entries), **parameters)


KINGS = [
    King("11002", "Rowan", "The Huntress Queen", 2, "#8be04e", ["Ranged", "Melee"], ["10003", "10002", "10009"],
         "Arrow Rain", "Calls down [F3] arrows across the field, each for [F2]% of her attack.",
         buff("KingArrowRain", F1=30, F2=120, F3=16),
         [star("Arrow Rain drops [F1] more arrows.", "Level1", F1=8),
          star("Arrows have a [F1]% chance to stun for [F2]s.", "Level2", F1=30, F2=1, F8="Kings_11002_SkillBullet2"),
          star("A quicker draw.", "Level3", ["SkillCd_-5"], F1=5),
          star("Heartwood arrows.", entries=["SkillAtkScale_60%"])]),
    King("11001", "Aldric", "The Horse Lord", 2, "#62c8ff", ["Cavalry", "Melee"], ["10007", "10006", "10010"],
         "Royal Charge", "Sends riders up the [F7] busiest lanes, trampling all in their way for [F2]% of his attack.",
         buff("SummonCavalry", F1=30, F2=260, F6=14, F7=2, F8="Base_MyUnits_11001_SkillBullet1", F10="Push,1,0.1,10"),
         [star("The riders wear plate.", "Level1", ["SkillAtkScale_30%"], F9="Base_MyUnits_11001_SkillBullet2"),
          star("The riders charge up every lane.", "Level2", F7=1, F9="Base_MyUnits_11001_SkillBullet3"),
          star("The riders throw enemies three times as far.", "Rare3", F1=2),
          star("Fresh horses.", entries=["SkillCd_-5", "SkillAtkScale_30%"])], folder="Base_MyUnits"),
    King("11003", "Torvald", "The Timber King", 3, "#ffb14a", ["Heavy", "Melee"], ["10001", "10014", "10011"],
         "Log Roll", "Rolls a log out of every gate, crushing all in its way for [F2]% of his attack.",
         buff("KingRollingWood", F1=32, F2=260, F8="Kings_11003_WoodBullet1"),
         [star("Logs push enemies [F1] paces back.", "Level1", F1=3, F8="Kings_11003_WoodBullet2"),
          star("Logs stun for [F1]s.", "Level2", F1=2, F8="Kings_11003_WoodBullet3"),
          star("A well-stocked woodpile.", "Level3", ["SkillCd_-5"], F1=5),
          star("Ironwood logs.", entries=["SkillAtkScale_60%"])]),
    King("11004", "Morwen", "The Barrow Queen", 4, "#cf8bff", ["Mage", "Ranged"], ["10013", "10005", "10016"],
         "Second Muster", "Raises [F3] of your heroes as ghosts that fight for [F4]s.",
         buff("KingRaiseDead", F1=40, F2=100, F3=4, F4=10),
         [star("Ghosts have [F1]% more attack.", "Level1", F1=30, F8="Kings_11004_PowerEffect"),
          star("Ghosts are larger and have [F1]% more health.", "Level2", F1=50, F2=120),
          star("Ghosts stay [F1]s longer.", "Level3", F1=5),
          star("[F1] more ghosts rise.", "Level4", F1=3)]),
    King("11005", "Aurelio", "The Sun King", 4, "#ffd84a", ["Heavy", "Cavalry"], ["10012", "10008", "10015"],
         "Sun Shield", "Shields the wall for 5s against [F3]% of his attack in damage. The shield then bursts across "
         "the field for [F2]%.",
         buff("KingJudgmentShield", F1=35, F2=280, F3=500),
         [star("The shield mends [F1]% a second. If over [F2]% is left, it has a [F3]% chance to burst twice.",
               "Level1", F1=5, F2=50, F3=40),
          star("The shield is [F1]% stronger.", "Level2", F1=60, F8="Kings_11005_Shiled2"),
          star("The burst deals [F2]% more for each [F1]% of the shield that was lost.", "Level3", F1=10, F2=8,
               F8="Kings_11005_ShiledBullet2"),
          star("The burst deals [F2]% more for each [F1]% of the shield that is left.", "Level4", F1=10, F2=6)]),
]


def tables(out):
    for king in KINGS:
        add_king(out, king)
        for level, (info, entry) in milestones(king).items():
            out.add("RogueData", ID=f"{king.id}{level:02}", Type="KingUpGrade", Target=king.id, Info=info,
                    ExEntry=ARMY_BONUS + [entry], PowerSkill=0.1)
        for number, row in enumerate(king.stars, 1):
            new_look = ["KingChanges_1"] if number == 3 else []
            out.add("RogueData", ID=f"{king.id}x{number}", Type="KingRareUp", Target=king.id, PowerSkill=0.3,
                    BuffName=king.skill["BuffName"] if row["UpgradeBuff"] else "",
                    **row | dict(ExEntry=row["ExEntry"] + new_look))


def add_king(out, king):
    pack = f"{king.folder}_{king.id}"
    skill = out.add("EnemySkillData", SkillID=f"KingSkill{king.id}", **king.skill).key
    bonus = RARITY_BONUS[king.rare]
    out.add("HeroData", ID=king.id, name=king.name, Rank=king.rank, SkillName=king.skill_name, Info=king.info,
            Type="King", AI="AIKing", rare=king.rare, Occupation=king.classes[0], OccupationPlural=king.classes,
            Range=REACH, APS=0.7, Speed=2.5, Crit=0.05, CreatSpeed=0.2, PowerTroop=1, Size=1.2, IconRes=king.id,
            IconColor=king.glow, Prefab=f"{pack}_King", ExPacks=[pack] if king.folder == "Kings" else [],
            Skills=add_skills(out, king.id, [attack(f"{pack}_Bullet")]) + [skill],
            **body(1.5 * bonus, KING_ATK / BASE_ATK * bonus))


def milestones(king):
    """Level -> (heading, entry). Screens show a heading at levels 20 and 40 only."""
    first, second, third = king.favourites
    deals_damage = king.skill["BuffName"] != "KingRaiseDead"
    return {
        5: ("", "InitialCoins_5"),
        10: ("", f"Atk={first}_15%"),
        15: ("", f"Hp={second}_20%"),
        20: ("A practised hand.", "SkillAtkScale_30%" if deals_damage else "SkillCd_-3"),
        25: ("", "Manpower_1"),
        30: ("", f"ReduceCostCoins*{first}_20%"),
        35: ("", f"Atk={third}_20%"),
        40: ("A seasoned ruler.", "SkillCd_-3"),
        45: ("", "InitialCoins_10"),
        50: ("", f"Advantage*{third}"),
    }
