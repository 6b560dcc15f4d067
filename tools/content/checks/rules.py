"""The game rules hold lists of the shapes that their readers presume, and name stages, texts and rewards that exist."""

import datetime
import re

from tables.demands import Cell, Demands, matches, reward_key, row_of, text_key

HOLIDAYS = ("Holiday1OpenRule", "Holiday2OpenRule")
CYCLE_EVENTS = ("LimitTimeGiftPack", "ThemeChallenge", "LimitTimeSprint", "ExplorationOpen")
REMINDERS = [f"MessagePush00{number}" for number in range(1, 6)]
AD_CHESTS = ("AstDailyAdChest", "GearDailyAdChest")

# rule and columns: how many whole numbers each holds
NUMBER_LISTS = {
    "AFKRewards F5 F8 F9": 1, "AFKRewards F6 F7": 2, "AFKRewardsItem F6 F8": 2, "BattleAdtoGem F6 F8": 1,
    "BattleRefreshAd F5": 2, "BUFF_Power F7": 1, "BUFF_Coin F7": 1, "BUFF_HP F7": 1, "EndlessMode F5 F7": 1,
    "EndlessMode F8": 2, "EndlessModeEnemy F5": 3, "LotteryPrice F6 F7": 1, "VIPCard F5": 1,
}
RISING_LISTS = {"AstDailyAdChest F5": 5, "GearDailyAdChest F5": 5, "FunGearUINeedExp F5": 10, "PiggyBank F5": 5, "WallForm F5": 5}
REWARD_LISTS = ["AstDailyAdChest F6", "GearDailyAdChest F6", "DailyLevelTask F5 F6 F7", "EndlessModeBonus F5 F6 F7 F8 F9",
                "LimitTimeSprintRankReward F5 F6 F7 F8 F9"]
STAGE_GATES = ["DifficultyLevelUnlock F1 F2", "EndlessMode F1", "DailyTroopsBUFF F1", "RedemptionCode F1", "Announcement F1",
               *(f"{event} F1" for event in HOLIDAYS + CYCLE_EVENTS)]


class Rules:
    def __init__(self, context):
        self.demand = Demands(context)

    def cells(self, place):
        """The cells of "Rule Column Column ...": none if the rule is missing, which is reported."""
        key, *columns = place.split()
        self.demand.rows("GameRuleData", [key])
        row = self.demand.content.find("GameRuleData", key)
        return [Cell(self.demand, row, column, row[column]) for column in columns] if row else []

    def each(self, place, test):
        for cell in self.cells(place):
            test(cell)

    def each_item(self, place, test):
        for cell in self.cells(place):
            for item in cell.value.split(","):
                test(Cell(self.demand, cell.row, cell.place["field"].partition(".")[2], item))

    def holds(self, place, condition, message):
        self.each(place, lambda cell: condition(cell.value, cell.row) or cell.error(message))


def check(context):
    rules = Rules(context)
    for part in (lists, references, limits, dates):
        part(rules)


def numbers(text):
    return [int(item) for item in text.split(",")] if re.fullmatch(r"\d+(,\d+)*", text) else []


def lists(rules):
    for place, count in (NUMBER_LISTS | RISING_LISTS).items():
        rules.holds(place, lambda text, _: len(numbers(text)) == count, f"must be {count} whole numbers")
    for place in RISING_LISTS:
        rules.holds(place, lambda text, _: numbers(text) == sorted(set(numbers(text))), "must rise")
    for place in ("WallForm F6 F7", *(f"{chest} F6" for chest in AD_CHESTS), "AFKRewardsItem F7 F9"):
        rules.holds(place, lambda text, row: text.count(",") == row.F5.count(","), "must be as long as F5")
    rules.each("FunGearUINeedExp F5", matches(r"0,.*"))
    rules.each("WallForm F5", matches(r"1,.*"))
    rules.each_item("ExplorationRule F5", matches(r"\w+\|\d+"))
    rules.holds("ExplorationRule F5", lambda text, _: "|1," in text + ",", "needs a prize for floor 1")
    for place in ("ExplorationRule F6", "ThemeChallenge F7", "LimitTimeSprint F7"):
        rules.each_item(place, matches(r"\d+_\d+_\d+"))


def references(rules):
    for place in REWARD_LISTS:
        rules.each_item(place, reward_key())
    for place in STAGE_GATES:
        rules.each(place, matches(r"1\d{4}"))
        rules.each(place, row_of("StageData", str))
    for reminder in REMINDERS:
        rules.each(f"{reminder} F5 F6", text_key())
    rules.each_item("ExplorationRule F6", row_of("LotteryData", lambda floors: "Exploration_" + floors.rpartition("_")[2]))


def limits(rules):
    rules.holds("AFKRewards F1", lambda minutes, _: 1 <= minutes < 60, "must be under an hour")
    rules.holds("ExplorationRule F3", lambda minutes, _: 1 <= minutes < 60, "must be under an hour")
    rules.holds("AFKRewardsTimeSVIP F1", lambda minutes, _: minutes <= 24 * 60, "must be a day at most")
    rules.holds("AdsRepairWall F2", lambda healed, row: healed > row.F1, "must lift the wall above F1")
    rules.holds("GiftPushRule F1", lambda defeats, _: defeats > 0, "must be above 0")
    rules.holds("PiggyBank F2", lambda openings, _: openings == 1, "must be 1: nothing mends a broken bank")
    rules.holds("BUFF_Power F1", lambda _, row: (row.F1, row.F2, row.F4) == (10, 1, 10), "F1, F2, F4 must be the battle's 10, 1, 10")
    rules.holds("LotteryFloorsN F1", lambda draws, _: draws == 10, "must be the 10 that the odds screen names")
    rules.holds("LotteryFloorsRareN F2", lambda draws, _: draws == 100, "must be the 100 that the odds screen names")
    for event in CYCLE_EVENTS:
        rules.holds(f"{event} F2", lambda hours, _: hours >= 1, "must be an hour at least")


def date_in(cell):
    try:
        return datetime.date(*map(int, cell.value.split("|")))
    except (TypeError, ValueError):
        return cell.error("is no date of the form year|month|day")


def dates(rules):
    for event in CYCLE_EVENTS:
        rules.each(f"{event} F5", date_in)
    spans = [[date_in(cell) for cell in rules.cells(f"{holiday} F5 F6 F7")] for holiday in HOLIDAYS]
    if not all(span and all(span) for span in spans):
        return
    for holiday, span in zip(HOLIDAYS, spans):
        rules.holds(f"{holiday} F5", lambda *_: span == sorted(span), "F5, F6 and F7 must follow each other")
    earlier, later = sorted(spans)
    rules.holds(f"{HOLIDAYS[1]} F5", lambda *_: earlier[-1] < later[0], "the two holidays must not overlap")
