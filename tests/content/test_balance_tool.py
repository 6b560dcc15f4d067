"""The balance tool's search for the level from which a stage is won."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from balance import TOP_LEVEL, lowest_holding


class LowestHoldingTest(unittest.TestCase):
    def test_finds_the_first_level_that_holds_from_any_start_and_asks_each_level_once(self):
        for start in (1, 2, 11, 25, TOP_LEVEL):
            for first in (1, 2, 10, 11, 24, 25, 26, TOP_LEVEL - 1, TOP_LEVEL):
                asked = []

                def holds(level):
                    asked.append(level)
                    return level >= first

                with self.subTest(start=start, first=first):
                    self.assertEqual(lowest_holding(holds, start), first)
                    self.assertEqual(len(asked), len(set(asked)))
                    self.assertTrue(all(1 <= level <= TOP_LEVEL for level in asked))
                    self.assertLessEqual(len(asked), 12)

    def test_gives_the_top_level_when_none_holds(self):
        self.assertEqual(lowest_holding(lambda level: False, 20), TOP_LEVEL)


if __name__ == "__main__":
    unittest.main()
