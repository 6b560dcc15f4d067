"""What the battle code presumes of units, buffs, upgrades, boards and waves."""

import re
from collections import defaultdict

import project
from tables.demands import Demands, first_part, matches, one_of, picture, row_of, text_key

CLASSES = ["Ranged", "Melee", "Heavy", "Cavalry", "Mage"]
DUELS = ("HolidayLevelData", "Holiday2LevelData")
HERO_UPGRADES = {"05": "HeroUpGrade", "15": "HeroUpGrade", "25": "HeroUpGrade", "35": "HeroUpGrade",
                 "01": "RareUp", "02": "RareUp", "03": "RareUp", "04": "RareUp"}

ATTACKS = {"ShotAction", "MeleeAction", "SlashMeleeAction", "VolleyAction", "TurnToShootAction"}
# These do nothing, or nothing sets them off.
IDLE_BUFFS = set("""AddSpeed CounterInjury ExplodingArrows FrostGear HumanCannons MachineShootAction RandomArrows
    ShieldStrikeWave Velocity WallShootAction""".split())
# An upgrade's buff is given anew at each change of stats, and these would start over.
RESTARTING_BUFFS = {"Buff_Shield", "Doppelganger", "FarthestThrow", "HolyShieldBlessing", "Stomp", "SurroundAction"}

# Stage -> pieces on its board, cells that its lesson fills.
LESSONS = {"10001": (1, "3_2 3_1 2_1"), "10002": (1, "3_2"), "10003": (1, "3_2 3_1 2_1"), "10004": (3, "1_1 1_2")}
BOARD_CELL = r"[0-5]_[0-3]"
PLACED_GEAR = r"\d+_\d+_[01]_[0-4]_\d+"
CRUCIBLE, FROZEN = "71007", "3"


def check(context):
    demand = Demands(context)
    for part in (units, heroes, kings, buffs, gears, boards, lessons, campaign, endless, duels, monster_book):
        part(demand)


def is_hero(row):
    return row.isHero


def is_king(row):
    return row.Type == "King"


def is_enemy(row):
    return row.ID[0] in "234"


def is_boss_entry(entry):
    return entry[0] in "34"


def templates():
    return set(re.findall(r"^PREFAB\((\w+),", (project.ROOT / "src/ecs/factory/Prefabs.inc").read_text(), re.MULTILINE))


def skills_of(demand, unit):
    return [row for key in unit.Skills if (row := demand.content.find("EnemySkillData", key))]


def upgrades_of(demand, unit):
    return [row for row in demand.content.rows("RogueData") if row.Target == unit.ID and row.Type != "Upgrade"]


def count_entries(rows, name):
    return sum(first_part(entry) == name for row in rows for entry in row.ExEntry)


def waves_by_stage(demand):
    waves = defaultdict(list)
    for row in demand.content.rows("LevelEvoData"):
        waves[row.ID[:-3]].append(row)
    return waves


def units(demand):
    known = templates()
    fights = lambda row: bool(row.AI)
    demand.holds("HeroData.Prefab", lambda row: row.Prefab in known, "is no template")
    demand.holds("HeroData.Size", lambda row: row.Size > 0, "must be above 0")
    demand.each("HeroData.Occupation Restraint OccupationPlural", one_of(CLASSES), when=fights)
    demand.each("HeroData.ID", matches(r"\d{5}"), when=is_enemy)
    for column in ("Hp", "Atk", "APS", "Speed", "Range", "CreatSpeed", "rare"):
        demand.holds(f"HeroData.{column}", lambda row: row[column] > 0, "must be above 0", when=fights)
    demand.holds("HeroData.Skills", lambda row: any(skill.BuffName in ATTACKS for skill in skills_of(demand, row)),
                 "holds no attack", when=fights)
    demand.holds("HeroData.CreatSpeed", lambda row: row.CreatSpeed == 0, "would let an endless wave spawn the wall",
                 when=lambda row: row.Occupation == "Wall")
    demand.each("HeroData.IconRes", picture("Icon/Unit/Enemy/{}"), when=is_enemy)
    demand.rows("HeroData", "80001 90001 90002 90003 30402")


def heroes(demand):
    demand.each("HeroData.ID", row_of("HeroData", lambda key: key + "-4"), when=is_hero)
    demand.each("HeroData.ID", row_of("RogueData"), when=is_hero)
    for look in range(1, 7):
        demand.each("HeroData.IconRes", picture(f"Icon/Unit/{{}}/{look}"), when=is_hero)

    def has_upgrades(hero):
        return {row.ID.removeprefix(hero.ID): row.Type for row in upgrades_of(demand, hero)} == HERO_UPGRADES

    def has_looks(hero):
        return all(count_entries(upgrades_of(demand, hero), name) == 2 for name in ("NormalChanges", "UltimateChanges"))

    demand.holds("HeroData.ID", has_upgrades, f"needs the upgrades {' '.join(HERO_UPGRADES)}", when=is_hero)
    demand.holds("HeroData.ID", has_looks, "needs two NormalChanges and two UltimateChanges", when=is_hero)
    demand.holds("RogueData.BuffName", lambda row: row.BuffName, "is one of a hero's two skills, so needs a buff",
                 when=lambda row: row.Type in HERO_UPGRADES.values() and row.ID[-2:] in ("01", "25"))
    demand.holds("RogueData.AllBuffEntry", lambda row: row.AllBuffEntry, "is empty",
                 when=lambda row: row.Type == "RareUp")
    for hero, name in (("10005", "Woodenhead"), ("10007", "RushCurve")):
        demand.holds("HeroData.Skills", lambda row: any(skill.BuffName == name for skill in skills_of(demand, row)),
                     f"a duel expects the buff {name}", when=lambda row: row.ID.startswith(hero))


def kings(demand):
    top_level = len(demand.content.rows("KingLvUpData"))
    for suffix in [f"{level:02}" for level in range(5, top_level + 1, 5)] + ["x1", "x2", "x3", "x4"]:
        demand.each("HeroData.ID", row_of("RogueData", lambda key: key + suffix), when=is_king)
    for name in ("1", "2", "Head1", "Head2", "S1"):
        demand.each("HeroData.IconRes", picture(f"Icon/Unit/{{}}/{name}"), when=is_king)
    for column, condition, message in (
        ("Skills", lambda row: any("KingSkill" in key for key in row.Skills), "needs a KingSkill"),
        ("OccupationPlural", lambda row: len(row.OccupationPlural) >= 2, "needs two classes"),
        ("rare", lambda row: 2 <= row.rare <= 5, "must be 2 to 5"),
        ("ID", lambda row: count_entries(upgrades_of(demand, row), "KingChanges") <= 1, "has one KingChanges at most"),
        ("ExPacks", lambda row: row.Prefab.startswith(("Base", *row.ExPacks)), "does not load the king's templates"),
    ):
        demand.holds(f"HeroData.{column}", condition, message, when=is_king)


def buffs(demand):
    known = templates()
    is_template = lambda cell: "_" not in cell.value or cell.value in known or cell.error("is no template")
    demand.each("EnemySkillData.F8 F9", is_template)
    demand.each("RogueData.F8 F9 L8 L9", is_template)
    demand.each("RogueData.IconRes", picture("Icon/Unit/{}"), when=lambda row: row.IconRes)
    demand.each("EnemySkillData.F10", matches(r"\w+(,[\d.]+){2,}(-[\d.]+)?"))
    for table in ("EnemySkillData", "RogueData"):
        demand.holds(f"{table}.BuffName", lambda row: row.BuffName not in IDLE_BUFFS, "has no effect")
    demand.holds("RogueData.BuffName", lambda row: row.BuffName not in RESTARTING_BUFFS, "belongs in a skill row")
    demand.holds("EnemySkillData.F2", lambda row: row.F2 < row.F4, "must come before the clip's end, F4",
                 when=lambda row: row.BuffName in ATTACKS)
    demand.each("EnemySkillData.F5", one_of([0, -1]), when=lambda row: row.BuffName == "ShotAction")
    demand.holds("RogueData.Fun", lambda row: row.Fun not in ("UnlockLimit", "RogueChanceSubNoMeleeDmg"),
                 "has no effect")

    entry_id = lambda entry: re.match(r"(?:AllHero\*)?([A-Za-z]*)", entry)[1]
    entries = "RogueData.ExEntry DailyExEntry AllBuffEntry"
    demand.each(entries, row_of("EntryData", entry_id))
    demand.each(entries, lambda cell: entry_id(cell.value) != "ProductionSpeed" or cell.error("has no effect"))

    def shows_whole_numbers(row):
        shown = re.findall(r"\[F([1-7])\]", row.Info)
        return all(row[f"F{n}"] > 0 and row[f"F{n}"] % 1 == 0 and row[f"L{n}"] % 1 == 0 for n in shown)

    demand.holds("RogueData.Info", shows_whole_numbers, "may show only whole numbers above 0",
                 when=lambda row: row.Type in HERO_UPGRADES.values())


def gears(demand):
    demand.holds("FunGearData.ID", lambda row: not demand.content.find("HeroData", row.ID), "is also a unit")
    demand.each("FunGearData.ID", text_key("FunGear_Info_{}"))
    demand.each("FunGearData.IconRes", picture("Icon/Unit/{}"))
    demand.rows("FunGearData", "60001 70001 70002 70003 70004 71001 71002 71003 71004 71005")
    demand.rows("RogueData", "90001 90002 90003")
    demand.each("GameRuleData.F5 F6 F7",
                lambda cell: [cell.require_row("FunGearData", key) for key in cell.value.split(",")],
                when=lambda row: row.Setting in ("RandomFilterGear", "PreGearShowLevel"))


def boards(demand):
    def cells(row):
        return [*row.PowerGearPos, *row.FunGearPos]

    def slowing(row):
        found = [demand.content.find("FunGearData", first_part(gear)) for gear in row.FunGear]
        return sum(min(gear.F1, 0) for gear in found if gear)

    def can_thaw(row):
        placed = [(gear.split("_"), complex(*map(int, cell.split("_")))) for gear,
                  cell in zip(row.FunGear, row.FunGearPos)]
        crucibles = [cell for fields, cell in placed if fields[0] == CRUCIBLE]
        return all(any(abs(cell - each) == 1 for each in crucibles) for fields,
                   cell in placed if fields[3:4] == [FROZEN])

    demand.each("StageData.PowerGearPos FunGearPos", matches(BOARD_CELL))
    demand.each("StageData.FunGear", matches(PLACED_GEAR))
    demand.each("StageData.FunGear", row_of("FunGearData", first_part))
    demand.holds("StageData.PowerGearPos", lambda row: row.PowerGearPos, "needs a power gear")
    demand.holds("StageData.FunGearPos", lambda row: len(set(cells(row))) == len(cells(row)),
                 "has two pieces on a cell")
    demand.holds("StageData.FunGear", lambda row: slowing(row) > -0.99, "has slow gears that stop a chain")
    demand.holds("StageData.FunGear", can_thaw, "has a frozen gear with no crucible beside it")
    for stage, (pieces, free) in LESSONS.items():
        demand.holds("StageData.FunGearPos",
                     lambda row: len(cells(row)) == pieces and not set(free.split()) & set(cells(row)),
                     f"the lesson needs {pieces} placed pieces and the cells {free} free",
                     when=lambda row: row.ID == stage)


def lessons(demand):
    demand.rows("StageData", list(LESSONS))
    first_chests = [row.ID for row in demand.content.rows("StageRewardData")[:3]]
    demand.holds("StageRewardData.ID", lambda _: first_chests == ["10001_5", "10002_6", "10003_7"],
                 "the first chests must be 10001_5, 10002_6 and 10003_7", when=lambda row: row.ID in first_chests[:1])

    hero_gear = demand.content.find("GameRuleData", "HeroGearRare1Cost")
    speed_gear = demand.content.find("RogueData", "90001")
    if hero_gear and speed_gear:
        price = hero_gear.F1 + max(speed_gear.Coin, 10)
        message = "must pay for the hero gear and the speed gear that a lesson places"
        demand.holds("CastleLvUpData.StarCoin", lambda row: row.StarCoin >= price, message)
        demand.holds("LevelEvoData.Coin", lambda row: row.Coin >= price, message,
                     when=lambda row: row.ID[:-3] == "10001")


def campaign(demand):
    waves = waves_by_stage(demand)
    in_campaign = lambda row: row.ID[0] != "9"
    lengths = {sum(row.ID[0] == digit for row in demand.content.rows("StageData")) for digit in "123"}

    def is_loaded(stage):
        found = [demand.content.find("HeroData", first_part(entry)) for wave in waves[stage.ID] for entry in wave.Group]
        return all(unit.Prefab.startswith(("Base", *stage.ExPacks)) for unit in found if unit)

    def is_numbered(stage):
        numbers = [int(wave.ID[-3:]) for wave in waves[stage.ID]]
        return numbers and numbers == list(range(1, len(numbers) + 1))

    def is_reachable(chest):
        stage, _, wave = chest.ID.partition("_")
        return 1 <= int(wave) <= len(waves[stage]) and chest.Name.split("-")[2:] == [wave]

    demand.holds("StageData.ID", lambda _: len(lengths) == 1, "the difficulties differ in length",
                 when=lambda row: row.index == 1)
    demand.holds("StageData.ID", is_numbered, "needs waves numbered from 001")
    demand.holds("StageData.index", lambda row: row.index == int(row.ID[1:]), "is not the number in its id")
    demand.holds("StageData.ExPacks", is_loaded, "does not load the templates of all its enemies")
    demand.holds("StageData.ProgressChest", lambda row: row.ProgressChest, "is due on every third stage",
                 when=lambda row: row.ID[0] in "23" and row.index % 3 == 0)
    demand.each("StageData.ID", text_key("Stage_Name_{}"))
    demand.each("StageData.SceneRes", picture("Icon/Stage/{}"), when=in_campaign)
    demand.holds("StageRewardData.ID", is_reachable, "must name a wave of its stage, as must the third part of Name")
    demand.holds("LevelEvoData.Group", lambda row: row.Group and row.Group[0][0] != "8", "must begin with an enemy")
    for table in ("LevelEvoData", "EndlessLevelData"):
        demand.each(f"{table}.Group", matches(r"\d{5}_[1-9]\d*"))
        demand.holds(f"{table}.CreatSpeedScale", lambda row: row.CreatSpeedScale > 0 and row.CreatTimes > 0,
                     "spawns nothing")


def endless(demand):
    rows = demand.content.rows("EndlessLevelData")
    drawable = {(int(row.ID[1:4]), row.IsBossWave) for row in rows if row.Weight >= 1}
    is_complete = lambda row: {(max(int(row.ID[1:4]) - back, 1), boss) for back in (0, 1) for boss in (0,
                                                                                                       1)} <= drawable

    def has_lanes(row):
        bosses = [first_part(entry) for entry in row.Group if is_boss_entry(entry)]
        return len(set(bosses)) == len(bosses) <= 3

    demand.rows("StageData", "90001")
    demand.holds("EndlessLevelData.ID", is_complete, "this block and the one before need a boss wave and a plain one")
    demand.holds("EndlessLevelData.Group", has_lanes, "may name three bosses, each once")
    demand.holds("EndlessLevelData.AdChance", lambda row: len(row.AdChance) == 3, "needs three weights")
    demand.each("EndlessLevelData.TroopType", one_of(CLASSES))

    def needs_no_pack(cell):
        unit = demand.content.find("HeroData", first_part(cell.value))
        return not unit or unit.Prefab.startswith("Base") or cell.error("has templates that this mode does not load")

    for table in ("EndlessLevelData", *DUELS):
        demand.each(f"{table}.Group", needs_no_pack)


def duels(demand):
    for table in DUELS:
        forms = [row.ID + form for row in demand.content.rows("HeroData") if row.isHero for form in ("", "-4")]
        demand.rows(table, forms)
        bouts = [row for row in demand.content.rows(table) if row.EnemyLevel]
        last_bouts = {int(row.ID[:5]): row for row in bouts}
        is_bout = lambda row: row.EnemyLevel
        demand.holds(f"{table}.ID", lambda row: row.ID[:5] == "10001" or int(row.ID[:5]) - 1 in last_bouts,
                     "levels count up from 10001", when=is_bout)
        demand.holds(f"{table}.WaveAward", lambda row: row.WaveAward and row.Group, "needs a prize and an enemy",
                     when=is_bout)
        demand.holds(f"{table}.PassReward", lambda row: row.PassReward, "is due on a level's last bout",
                     when=lambda row: row in last_bouts.values())


def monster_book(demand):
    demand.each("MonsterBookData.Type", one_of(["Minion", "Boss"]))
    demand.holds("MonsterBookData.StageID", lambda row: [key[0] for key in row.StageID] == ["1", "2", "3"],
                 "needs a stage of each difficulty")
    for task in ("Unlock{}", "Kill{}_1", "Kill{}_2", "Kill{}_3"):
        demand.each("MonsterBookData.ID", row_of("TaskData", f"MonsterBook{task}".format))
    demand.rows("TaskData", [f"MonsterBookChest{number}" for number in range(1, 11)])
