"""The career tool's account of a battle that the driver gave up on."""

import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import career
from career import DriveFailed


SAVE = {"levelProgress": {"unLockLevels": ["101"]}, "levelProgress2": {"unLockLevels": ["20069"]},
        "levelProgress3": {"unLockLevels": []}, "levelDegree": 1, "itemList": [],
        "heroGroup": {"groups": [], "nowIndex": 0}, "castle": {"hpLevel": 1, "level": 1}}


class ElitePlayerGame(career.Game):
    """A player at elite stage 69 whose battles are won with a wave of 280 s, but for the battle numbered `stands`,
    which the driver gives up on; each start of the game has energy for two battles."""

    stands = None
    fights = 0

    def __init__(self, driver, seed, data, log, now=None):
        self.now = now
        self.energy = 2 * career.BATTLE_PRICE

    def run(self, *commands):
        if commands[0] == "fight":
            ElitePlayerGame.fights += 1
            if ElitePlayerGame.fights == ElitePlayerGame.stands:
                raise DriveFailed("cogkeep-drive: script:40: fight: the battle does not get past wave 3 in 601 s, "
                                  "with InGameMainUI on top (spawning false)")
            self.energy -= career.BATTLE_PRICE
            return ["longest wave: 280 s (wave 10)", "GameOverUI.m_winOkBtn (0 0 1 1)"]
        if commands[0] == "screens":
            return ["AlwaysUI TopUI BottomUI CoverUI"]
        if commands[0] == "tree TopUI.m_energyText":
            return [f'TopUI.m_energyText (0 0 1 1) "{self.energy}/30"']
        if commands[0] == "save":
            return [json.dumps(SAVE)]
        return []

    def close(self):
        pass


class NeverEndedBattleTest(unittest.TestCase):
    def test_a_wave_that_stood_counts_as_the_longest_and_fails_the_career(self):
        cases = [(None, 0, "longest wave: 280 s, elite 69 wave 10"),
                 (2, 1, "longest wave: 601 s, elite 69 wave 3")]  # A day survives that failure and plays on.
        for stands, status, longest in cases:
            ElitePlayerGame.stands, ElitePlayerGame.fights = stands, 0
            shown = io.StringIO()
            with self.subTest(stands=stands), tempfile.TemporaryDirectory() as logs, \
                    mock.patch.object(career, "Game", ElitePlayerGame), \
                    mock.patch.object(sys, "argv", ["career.py", "71", "--days", "1", "--logs", logs]), \
                    contextlib.redirect_stdout(shown), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(career.main(), status)
                self.assertIn(longest, shown.getvalue())
                self.assertEqual("a battle never ended: elite 69 wave 3 stood 601 s" in shown.getvalue(), bool(stands))
                self.assertEqual(ElitePlayerGame.fights, 4 if stands else 2)


if __name__ == "__main__":
    unittest.main()
