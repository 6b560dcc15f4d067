#!/usr/bin/env python3
"""Plays normal stages with the driver, with the army at least at the power that the stage card suggests and at most
at half of it, and prints the wins. `--levels` plays at the hero level that each stage expects and at half of it
instead."""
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
TEXT = re.compile(r'"(.*)"$')


def army(stage):
    return [f"reach {10000 + stage}", *(f"grant {key}" for first, keys in GAINS.items() if stage >= first for key in keys)]


def drive(driver, script, seed=1):
    run = subprocess.run([str(driver), "--seed", str(seed), "--set", "IsGuidance=false", "-"],
                         input="\n".join(script), capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{script[0]}, seed {seed}: {run.stderr[-400:]}", file=sys.stderr)
    return run.stdout.splitlines()


def wins(driver, stage, level, seed):
    lines = drive(driver, [*army(stage), f"train {level}", "start main", "fight", "wait 3", "tree GameOverUI"], seed)
    return any("m_winOkBtn" in line for line in lines)


def number(text):
    """A power as the screens show it: from 100,000 on, in thousands."""
    return int(text[:-1]) * 1000 if text.endswith("k") else int(text)


def texts(lines, path):
    return [number(TEXT.search(line).group(1)) for line in lines if line.startswith(path + " ")]


def powers(driver, stage):
    """The power that the stage card suggests, and the army's power at each hero level."""
    script = army(stage) + ["lobby", "tree CoverUI.m_comBatValue"]
    for level in range(1, TOP_LEVEL + 1):
        script += [f"train {level}", "lobby", "tree TopUI.m_comBatValue"]
    lines = drive(driver, script)
    suggested = texts(lines, "CoverUI.m_comBatValue")[0]
    return suggested, dict(enumerate(texts(lines, "TopUI.m_comBatValue"), 1))


def level_at(power_by_level, power, reaches):
    """The lowest hero level whose army has at least that power, or if not `reaches` the highest that has at most it.
    A step of rarity adds much power at once, so the nearest level may lie far on the wrong side."""
    if reaches:
        return min((level for level, value in power_by_level.items() if value >= power), default=max(power_by_level))
    return max((level for level, value in power_by_level.items() if value <= power), default=min(power_by_level))


def power_rows(options, pool, stage):
    suggested, power_by_level = powers(options.driver, stage)
    cells = [stage, round(expected_level(0, stage)), suggested]
    for power, reaches in ((suggested, True), (suggested / 2, False)):
        level = level_at(power_by_level, power, reaches)
        won = sum(pool.map(lambda seed: wins(options.driver, stage, level, seed), range(options.seeds)))
        cells += [f"{level} ({power_by_level[level]})", f"{won}/{options.seeds}"]
    return cells


def level_rows(options, pool, stage):
    expected = round(expected_level(0, stage))
    cells = [stage]
    for level in (expected, max(1, expected // 2)):
        won = sum(pool.map(lambda seed: wins(options.driver, stage, level, seed), range(options.seeds)))
        cells += [level, f"{won}/{options.seeds}"]
    return cells


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stages", nargs="*", type=int, default=STAGES)
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--levels", action="store_true", help="by expected hero level rather than by power")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()))
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    options = parser.parse_args()

    if options.levels:
        print("| stage | expected level | wins | half that level | wins |\n|---|---|---|---|---|")
    else:
        print("| stage | expected level | suggested power | level (power) at it | wins | level (power) at half | wins |\n"
              "|---|---|---|---|---|---|---|")
    rows = level_rows if options.levels else power_rows
    with ThreadPoolExecutor(options.jobs) as pool:
        for stage in options.stages:
            print("|", " | ".join(map(str, rows(options, pool, stage))), "|", flush=True)


if __name__ == "__main__":
    main()
