"""The balance tool's search for the level from which a stage is won."""

import contextlib
import io
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import balance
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


class DriverSlotsTest(unittest.TestCase):
    """Every driver that the tool starts, for a battle, a suggestion or a power, waits for one of the `--jobs` slots."""

    def test_no_more_drivers_run_at_once_than_jobs(self):
        running, most, lock = 0, 0, threading.Lock()

        def run(command, **_):
            nonlocal running, most
            with lock:
                running += 1
                most = max(most, running)
            time.sleep(0.005)
            with lock:
                running -= 1
            shown = 'CoverUI.m_comBatValue (0 0 1 1) "1000"\nTopUI.m_comBatValue (0 0 1 1) "1000"\n'
            return subprocess.CompletedProcess(command, 0, stdout=shown, stderr="")

        for jobs in (1, 2):
            most = 0
            arguments = ["balance.py", "--jobs", str(jobs), "--difficulty", "elite", *map(str, range(11, 19)),
                         "--seeds", "2"]
            with self.subTest(jobs=jobs), mock.patch.object(balance.subprocess, "run", run), \
                    mock.patch.object(sys, "argv", arguments), contextlib.redirect_stdout(io.StringIO()):
                balance.main()
                self.assertEqual(most, jobs)


if __name__ == "__main__":
    unittest.main()
