"""The checks of the rules and the economy notice a spoilt figure in the shipped content."""

import sys
import unittest
from pathlib import Path
from unittest.mock import patch

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import check
from checks import economy, rules
from project import ROOT
from tables.demands import content_of

MISTAKES = [
    ("GameRuleData", "Holiday2OpenRule", "F5", "2001|2|30", "is no date"),
    ("GameRuleData", "Holiday1OpenRule", "F7", "2999|1|1", "must not overlap"),
    ("GameRuleData", "PiggyBank", "F5", "1,2,4,3,5", "must rise"),
    ("GameRuleData", "EndlessMode", "F1", 90001, "does not match"),
    ("GameRuleData", "AstDailyAdChest", "F6", "Gem_1,Gem_2,Gem_3,Gem_4,Gems_5", "item type"),
    ("LotteryData", "FunGearLottery3_1", "Probability", [1], "must add up"),
    ("LotteryData", "FunGearLottery3_1", "Weight", 60, "but its weight gives"),
    ("LotteryData", "HeroChest", "Weight1", 99999, "but its weight gives"),
    ("LotteryData", "CommonKingLottery", "Weight", 1, "but its weight gives"),
    ("LotteryData", "Holiday1Lottery", "Weight", 5000, "one grand prize"),
    ("LotteryData", "Holiday2Lottery", "Probability", [0.5, 1], "share of the weights"),
    ("LotteryData", "Holiday2Lottery", "RareC", 0, "RareC of 1 to 5"),
    ("LotteryData", "Holiday1Lottery", "Bonus", "Coin", "a card for each"),
    ("ShopData", "2001_1", "Array", 9999, "a tutorial takes 2001_1"),
    ("TaskData", "DailyChest5", "Ap", 900, "too few points"),
    ("TaskData", "Holiday1SignIn_1", "ChestReward", ["Gem_1"], "the first with a draw"),
    ("CastleLvUpData", "Level7", "HpLevelMax", 75, "ten times"),
]


class EconomyTest(unittest.TestCase):
    def test_notices_mistakes(self):
        context = check.Context(ROOT / "content", ROOT / "build/assets")
        context.missing = lambda *_, **__: None  # Only the rules of the economy are looked at here.

        def errors():
            context.errors.clear()
            rules.check(context)
            economy.check(context)
            return "\n".join(context.errors)

        self.assertEqual(errors(), "")
        for table, key, column, value, message in MISTAKES:
            with self.subTest(key), patch.dict(content_of(context).find(table, key).written, {column: value}):
                self.assertIn(message, errors())


if __name__ == "__main__":
    unittest.main()
