#!/usr/bin/env python3
"""Plays stages with the driver, with the army at least at the power that the stage card suggests and at most at half
of it, and prints the wins. `--levels` plays at the hero level that each stage expects and at half of it instead.
`--difficulty elite` or `nightmare` plays those stages. The army has the wall and the castle that a player has by then."""
import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "content/tables/battle"))
from _balance import expected_level

# What a player usually has by a stage.
GAINS = {2: ["Hero_10003_1"], 5: ["Hero_10007_1"], 9: ["Hero_10001_1"], 10: ["King_11002_1"]}
TOP_LEVEL = 50
STAGES = [1, 2, 3, 4, 6, 8, 10, 15, 20, 30, 40, 60, 80, 100]
HARD_STAGES = [10, 30, 60, 90, 100]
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


def drive(driver, script, seed=1):
    run = subprocess.run([str(driver), "--seed", str(seed), "--set", "IsGuidance=false", "-"],
                         input="\n".join(script), capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{script[0]}, seed {seed}: {run.stderr[-400:]}", file=sys.stderr)
    return run.stdout.splitlines()


def wins(options, stage, level, seed):
    script = [*army(options.difficulty, stage), *trained(options.difficulty, stage, level), "start main", "fight",
              "wait 3", "tree GameOverUI"]
    lines = drive(options.driver, script, seed)
    return any("m_winOkBtn" in line for line in lines)


def number(text):
    """A power as the screens show it: from 100,000 on, in thousands."""
    return int(text[:-1]) * 1000 if text.endswith("k") else int(text)


def texts(lines, path):
    return [number(TEXT.search(line).group(1)) for line in lines if line.startswith(path + " ")]


def powers(options, pool, stage, levels=None):
    """The power that the stage card suggests, and the army's power at each hero level. Each level has a driver of its
    own: on a harder difficulty `tend` raises the wall and the castle, and what it claims on the way must not add up."""
    lines = drive(options.driver, army(options.difficulty, stage) + ["lobby", "tree CoverUI.m_comBatValue"])
    suggested = texts(lines, "CoverUI.m_comBatValue")[0]
    levels = levels or range(1, TOP_LEVEL + 1)

    def power(level):
        script = [*army(options.difficulty, stage), *trained(options.difficulty, stage, level), "lobby",
                  "tree TopUI.m_comBatValue"]
        return texts(drive(options.driver, script), "TopUI.m_comBatValue")[0]

    return suggested, dict(zip(levels, pool.map(power, levels)))


def level_at(power_by_level, power, reaches):
    """The lowest hero level whose army has at least that power, or if not `reaches` the highest that has at most it.
    A step of rarity adds much power at once, so the nearest level may lie far on the wrong side."""
    if reaches:
        return min((level for level, value in power_by_level.items() if value >= power), default=max(power_by_level))
    return max((level for level, value in power_by_level.items() if value <= power), default=min(power_by_level))


def power_rows(options, pool, stage):
    suggested, power_by_level = powers(options, pool, stage)
    cells = [stage, round(expected_level(options.difficulty, stage)), suggested]
    for power, reaches in ((suggested, True), (suggested / 2, False)):
        level = level_at(power_by_level, power, reaches)
        won = sum(pool.map(lambda seed: wins(options, stage, level, seed), range(options.seeds)))
        cells += [f"{level} ({power_by_level[level]})", f"{won}/{options.seeds}"]
    return cells


def level_rows(options, pool, stage):
    expected = round(expected_level(options.difficulty, stage))
    cells = [stage]
    for level in (expected, max(1, expected // 2)):
        won = sum(pool.map(lambda seed: wins(options, stage, level, seed), range(options.seeds)))
        cells += [level, f"{won}/{options.seeds}"]
    return cells


def sweep_rows(options, pool, stage):
    suggested, power_by_level = powers(options, pool, stage, options.at)
    cells = [stage, suggested]
    for level in options.at:
        won = sum(pool.map(lambda seed: wins(options, stage, level, seed), range(options.seeds)))
        cells.append(f"{level} ({power_by_level[level]}): {won}/{options.seeds}")
    return cells


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stages", nargs="*", type=int)
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--levels", action="store_true", help="by expected hero level rather than by power")
    parser.add_argument("--difficulty", choices=DIFFICULTIES, default=DIFFICULTIES[0])
    parser.add_argument("--at", type=int, nargs="+", metavar="LEVEL",
                        help="at these hero levels instead, with their power")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()))
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    options = parser.parse_args()
    options.difficulty = DIFFICULTIES.index(options.difficulty)
    options.stages = options.stages or (HARD_STAGES if options.difficulty else STAGES)

    if options.at:
        print("| stage | suggested power |", " | ".join(["level (power): wins"] * len(options.at)), "|\n"
              "|---|---|" + "---|" * len(options.at))
    elif options.levels:
        print("| stage | expected level | wins | half that level | wins |\n|---|---|---|---|---|")
    else:
        print("| stage | expected level | suggested power | level (power) at it | wins | level (power) at half | wins |\n"
              "|---|---|---|---|---|---|---|")
    rows = sweep_rows if options.at else level_rows if options.levels else power_rows
    with ThreadPoolExecutor(options.jobs) as pool:
        for stage in options.stages:
            print("|", " | ".join(map(str, rows(options, pool, stage))), "|", flush=True)


if __name__ == "__main__":
    main()
