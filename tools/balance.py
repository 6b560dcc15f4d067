#!/usr/bin/env python3
"""Plays normal stages with the driver, at the hero level that each expects and at half of it, and prints the wins."""
import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "content/tables/battle"))
from _balance import expected_level

# What a player usually has by a stage.
GAINS = {2: ["Hero_10003_1"], 5: ["Hero_10007_1"], 9: ["Hero_10001_1"], 10: ["King_11002_1"]}


def wins(driver, stage, level, seed):
    script = [f"reach {10000 + stage}", *(f"grant {key}" for first, keys in GAINS.items() if stage >= first for key in keys),
              f"train {level}", "start main", "fight", "wait 3", "tree GameOverUI"]
    run = subprocess.run([driver, "--seed", str(seed), "--set", "IsGuidance=false", "-"],
                         input="\n".join(script), capture_output=True, text=True)
    if run.returncode != 0:
        print(f"stage {stage}, level {level}, seed {seed}: {run.stderr[-400:]}", file=sys.stderr)
    return "m_winOkBtn" in run.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stages", nargs="*", type=int, default=[1, 2, 3, 4, 6, 8, 10, 15, 20, 30, 40, 60, 80, 100])
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    options = parser.parse_args()

    print("| stage | expected level | wins | half that level | wins |\n|---|---|---|---|---|")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for stage in options.stages:
            expected = round(expected_level(0, stage))
            cells = [stage]
            for level in (expected, max(1, expected // 2)):
                won = sum(pool.map(lambda seed: wins(options.driver, stage, level, seed), range(options.seeds)))
                cells += [level, f"{won}/{options.seeds}"]
            print("|", " | ".join(map(str, cells)), "|", flush=True)


if __name__ == "__main__":
    main()
