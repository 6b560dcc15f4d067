#!/usr/bin/env python3
"""Plays a fixed set of battles with the driver and keeps what each left behind, or compares that with a kept set.

Each battle is a fresh player brought to a stage and a level, a seed, a mode (the chosen stage, endless or duel) and
`fight`; what it leaves is the screens shown at its end and the whole save. The same build and seed must give the same
battle, so a change that only makes the game faster leaves every one of them as it was.

    tools/replay.py record BUILD DIR       plays them with BUILD/cogkeep-drive and writes one file each into DIR
    tools/replay.py compare BUILD DIR      plays them again and names every battle that ended otherwise

Exit status 1 if a battle could not be played, or, when comparing, if any ended otherwise.
"""
import argparse
import concurrent.futures
import difflib
import subprocess
import sys
from pathlib import Path

# (name, the commands that make the player, the mode). Each is played with every seed.
SETUPS = [
    ("main-first", [], "main"),
    ("main-10005", ["reach 10005", "train 5"], "main"),
    ("main-10012", ["reach 10012", "train 12"], "main"),
    ("main-10030", ["reach 10030", "grant Hero_10001_1", "grant Hero_10013_1", "train 30"], "main"),
    ("main-10060", ["reach 10060", "grant Hero_10005_1", "grant King_11004_1", "train 50"], "main"),
    ("elite-20010", ["reach 20010", "grant Hero_10001_1", "train 40"], "main"),
    ("endless-weak", ["reach 10012", "train 10"], "endless"),
    ("endless-strong", ["reach 10040", "grant Hero_10001_1", "grant Hero_10013_1", "train 50"], "endless"),
    ("duel-10020", ["reach 10020", "train 20"], "duel"),
    ("duel-10050", ["reach 10050", "grant Hero_10005_1", "train 50"], "duel"),
]
SEEDS = [1, 2, 3, 4]
JOBS = 3


def battles():
    for name, setup, mode in SETUPS:
        for seed in SEEDS:
            yield f"{name}-seed{seed}", seed, [*setup, f"start {mode}", "fight", "screens", "save"]


def play(drive, seed, commands):
    script = "".join(f"{command}\n" for command in commands)
    done = subprocess.run([str(drive), "--seed", str(seed), "--set", "IsGuidance=false", "-"], input=script,
                          capture_output=True, text=True, timeout=900)
    if done.returncode != 0:
        raise RuntimeError(f"exit status {done.returncode}: {done.stderr.strip()[-400:]}")
    return done.stdout


def play_all(build):
    drive = build / "cogkeep-drive"
    chosen = list(battles())
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        futures = {name: pool.submit(play, drive, seed, commands) for name, seed, commands in chosen}
    results, failed = {}, False
    for name, future in futures.items():
        try:
            results[name] = future.result()
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            print(f"{name}: could not be played: {error}", file=sys.stderr)
            failed = True
    return results, failed


def first_difference(kept, now):
    for line in difflib.unified_diff(kept.splitlines(), now.splitlines(), lineterm="", n=0):
        if line.startswith(("-", "+")) and not line.startswith(("---", "+++")):
            return line[:300]
    return "(the same lines in another layout)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("action", choices=["record", "compare"])
    parser.add_argument("build", type=Path, help="the build folder that holds cogkeep-drive")
    parser.add_argument("folder", type=Path, help="where the battles' results are kept")
    arguments = parser.parse_args()

    results, failed = play_all(arguments.build.resolve())
    if arguments.action == "record":
        arguments.folder.mkdir(parents=True, exist_ok=True)
        for name, output in results.items():
            (arguments.folder / f"{name}.txt").write_text(output)
        print(f"{len(results)} battles kept in {arguments.folder}")
        return 1 if failed else 0

    differing = 0
    for name, output in results.items():
        kept_file = arguments.folder / f"{name}.txt"
        if not kept_file.exists():
            print(f"{name}: nothing kept to compare with")
            differing += 1
        elif kept_file.read_text() != output:
            print(f"{name}: ended otherwise; first difference: {first_difference(kept_file.read_text(), output)}")
            differing += 1
    print(f"{len(results) - differing} of {len(results)} battles as kept")
    return 1 if failed or differing else 0


if __name__ == "__main__":
    sys.exit(main())
