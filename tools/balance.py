#!/usr/bin/env python3
"""Plays stages with the driver, with the army at least at the power that the stage card suggests and at most at half
of it, and prints the wins. `--levels` plays at the hero level that each stage expects and at half of it instead.
`--difficulty elite` or `nightmare` plays those stages. `--turn` looks, from the suggestion on, for the power at which
a stage starts to be won. The army has the wall and the castle that a player has by then."""
import argparse
import math
import os
import re
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "content/tables/battle"))
from _balance import expected_level
from campaign import curve_power, stages as campaign_stages

# What a player usually has by a stage.
GAINS = {2: ["Hero_10003_1"], 5: ["Hero_10007_1"], 9: ["Hero_10001_1"], 10: ["King_11002_1"]}
TOP_LEVEL = 50
STAGES = [1, 2, 3, 4, 6, 8, 10, 15, 20, 30, 40, 60, 80, 100]
HARD_STAGES = [10, 30, 60, 90, 100]
STAGES_AT_ONCE = 8
TEXT = re.compile(r'"(.*)"$')
DIFFICULTIES = ("normal", "elite", "nightmare")
# The wall's level that the careers show on a difficulty's first and last stage. The castle holds ten wall levels a
# level, and its own levels cost castle stones: five a level of the castle that rises.
CAREER_WALLS = {0: (1, 185), 1: (185, 295), 2: (300, 400)}
WALL_LEVELS_PER_CASTLE_LEVEL = 10
CASTLE_STONES_PER_LEVEL = 5
PLENTY_OF_WALL_STONES = 30000
# What `train` gives the wall and the castle.
TRAINED_WALL_LEVELS_PER_HERO_LEVEL = 4


def army(difficulty, stage):
    # A harder difficulty is played after all the normal stages, with all that they gave.
    gained = stage if difficulty == 0 else STAGES[-1]
    return [f"reach {10000 * (difficulty + 1) + stage}",
            *(f"grant {key}" for first, keys in GAINS.items() if gained >= first for key in keys)]


def career_castle(difficulty, stage):
    """The castle's level that the careers show at a stage; the wall stands at the top it allows."""
    first, last = CAREER_WALLS[difficulty]
    return round((first + (last - first) * (stage - 1) / 99) / WALL_LEVELS_PER_CASTLE_LEVEL)


def trained(difficulty, stage, level):
    """Heroes and kings at that level, and the wall and the castle that the careers have by then. `train` sets them by
    the hero level, and `tend` raises them with the stones granted here."""
    script = [f"train {level}"]
    castle = career_castle(difficulty, stage)
    wall = 1 + (level - 1) * TRAINED_WALL_LEVELS_PER_HERO_LEVEL
    start = 1 + (wall - 1) // WALL_LEVELS_PER_CASTLE_LEVEL
    stones = sum(CASTLE_STONES_PER_LEVEL * step for step in range(start, castle))
    if stones:
        script += [f"grant CastleStone_{stones}", f"grant WallStone_{PLENTY_OF_WALL_STONES}", "tend"]
    return script


def drive(options, script, seed=1):
    """Runs a driver once one of the `--jobs` slots is free, whichever thread asks."""
    with options.drivers:
        run = subprocess.run([str(options.driver), "--seed", str(seed), "--set", "IsGuidance=false", "-"],
                             input="\n".join(script), capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{script[0]}, seed {seed}: {run.stderr[-400:]}", file=sys.stderr)
    return run.stdout.splitlines()


def seeds(options):
    return range(options.first_seed, options.first_seed + options.seeds)


def wins(options, stage, level, seed):
    script = [*army(options.difficulty, stage), *trained(options.difficulty, stage, level), "start main", "fight",
              "wait 3", "tree GameOverUI"]
    lines = drive(options, script, seed)
    return any("m_winOkBtn" in line for line in lines)


def number(text):
    """A power as the screens show it: from 100,000 on, in thousands."""
    return int(text[:-1]) * 1000 if text.endswith("k") else int(text)


def texts(lines, path):
    return [number(TEXT.search(line).group(1)) for line in lines if line.startswith(path + " ")]


def suggestion(options, stage):
    lines = drive(options, army(options.difficulty, stage) + ["lobby", "tree CoverUI.m_comBatValue"])
    return texts(lines, "CoverUI.m_comBatValue")[0]


class Powers:
    """The army's power at each hero level on one stage, read as it is asked for. Each level has a driver of its own:
    on a harder difficulty `tend` raises the wall and the castle, and what it claims on the way must not add up."""

    def __init__(self, options, stage):
        self.options, self.stage, self.read = options, stage, {}

    def __getitem__(self, level):
        if level not in self.read:
            script = [*army(self.options.difficulty, self.stage), *trained(self.options.difficulty, self.stage, level),
                      "lobby", "tree TopUI.m_comBatValue"]
            self.read[level] = texts(drive(self.options, script), "TopUI.m_comBatValue")[0]
        return self.read[level]

    def lowest_reaching(self, power):
        """The lowest hero level whose army has at least that power (the top level if none has)."""
        low, high = 1, TOP_LEVEL
        while low < high:
            middle = (low + high) // 2
            low, high = (low, middle) if self[middle] >= power else (middle + 1, high)
        return low

    def highest_within(self, power):
        """The highest hero level whose army has at most that power (the first level if none has). A step of rarity
        adds much power at once, so this and the lowest level that reaches it may lie far apart."""
        level = self.lowest_reaching(power)
        return level if self[level] <= power else max(1, level - 1)


def won(options, pool, stage, level):
    return sum(pool.map(lambda seed: wins(options, stage, level, seed), seeds(options)))


def power_rows(options, pool, stage):
    suggested, powers = suggestion(options, stage), Powers(options, stage)
    cells = [stage, round(expected_level(options.difficulty, stage)), suggested]
    for level in (powers.lowest_reaching(suggested), powers.highest_within(suggested / 2)):
        cells += [f"{level} ({powers[level]})", f"{won(options, pool, stage, level)}/{options.seeds}"]
    return cells + [f"{os.getloadavg()[0]:.0f}"]


def level_rows(options, pool, stage):
    expected = round(expected_level(options.difficulty, stage))
    cells = [stage]
    for level in (expected, max(1, expected // 2)):
        cells += [level, f"{won(options, pool, stage, level)}/{options.seeds}"]
    return cells


def sweep_rows(options, pool, stage):
    powers = Powers(options, stage)
    list(pool.map(powers.__getitem__, options.at))
    cells = [stage, suggestion(options, stage)]
    for level in options.at:
        cells.append(f"{level} ({powers[level]}): {won(options, pool, stage, level)}/{options.seeds}")
    return cells


def turn_row(options, pool, stage):
    """Looks for the lowest hero level that wins at least two battles in three, taking wins to grow with the level:
    from the level that reaches the suggestion it steps down (or up) by one, two, four... levels until the wins change,
    then halves the span between the last level that held and the last that did not. The turn lies midway, as a ratio,
    between the power of that level and the power of the level below it."""
    suggested, powers, won_at = suggestion(options, stage), Powers(options, stage), {}

    def holds(level):
        if level not in won_at:
            won_at[level] = won(options, pool, stage, level)
        return 3 * won_at[level] >= 2 * options.seeds

    level = lowest_holding(holds, powers.lowest_reaching(suggested))
    turn = powers[level] if level == 1 else math.sqrt(powers[level] * powers[level - 1])
    curve = curve_power(campaign_stages(options.difficulty)[stage - 1])
    tried = ", ".join(f"{level} ({powers[level]}) {won}/{options.seeds}" for level, won in sorted(won_at.items()))
    return [stage, suggested, round(turn), f"{turn / suggested:.2f}", f"{turn / curve:.2f}", tried,
            f"{os.getloadavg()[0]:.0f}"]


def lowest_holding(holds, start):
    """The lowest level from 1 to the top for which `holds` is true, if it is true from some level on."""
    held, failed, step = (start, None, 1) if holds(start) else (None, start, 1)
    while held is None or failed is None:
        if held is None:
            if failed >= TOP_LEVEL:
                return TOP_LEVEL
            level = min(TOP_LEVEL, failed + step)
            held, failed = (level, failed) if holds(level) else (None, level)
        else:
            if held == 1:
                return 1
            level = max(1, held - step)
            held, failed = (level, None) if holds(level) else (held, level)
        step *= 2
    while held - failed > 1:
        middle = (held + failed) // 2
        held, failed = (middle, failed) if holds(middle) else (held, middle)
    return held


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stages", nargs="*", type=int)
    parser.add_argument("--seeds", type=int, default=16)
    parser.add_argument("--levels", action="store_true", help="by expected hero level rather than by power")
    parser.add_argument("--difficulty", choices=DIFFICULTIES, default=DIFFICULTIES[0])
    parser.add_argument("--at", type=int, nargs="+", metavar="LEVEL",
                        help="at these hero levels instead, with their power")
    parser.add_argument("--turn", action="store_true", help="where each stage starts to be won, against its suggestion")
    parser.add_argument("--first-seed", type=int, default=0, help="the seeds played start here")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()))
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    options = parser.parse_args()
    options.difficulty = DIFFICULTIES.index(options.difficulty)
    options.stages = options.stages or (HARD_STAGES if options.difficulty else STAGES)
    options.drivers = threading.BoundedSemaphore(options.jobs)

    if options.turn:
        print("| stage | suggested power | turn | turn / suggested | turn / curve | level (power) wins | load |\n"
              "|---|---|---|---|---|---|---|")
    elif options.at:
        print("| stage | suggested power |", " | ".join(["level (power): wins"] * len(options.at)), "|\n"
              "|---|---|" + "---|" * len(options.at))
    elif options.levels:
        print("| stage | expected level | wins | half that level | wins |\n|---|---|---|---|---|")
    else:
        print("| stage | expected level | suggested power | level (power) at it | wins | level (power) at half | wins "
              "| load |\n|---|---|---|---|---|---|---|---|")
    rows = turn_row if options.turn else sweep_rows if options.at else level_rows if options.levels else power_rows
    # The stages are played side by side, each waiting on its own battles, so that no driver slot stands idle; the
    # slots bound the drivers of every thread.
    with ThreadPoolExecutor(options.jobs) as pool, ThreadPoolExecutor(STAGES_AT_ONCE) as stages:
        for cells in stages.map(lambda stage: rows(options, pool, stage), options.stages):
            print("|", " | ".join(map(str, cells)), "|", flush=True)


if __name__ == "__main__":
    main()
