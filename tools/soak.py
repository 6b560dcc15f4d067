#!/usr/bin/env python3
"""Random taps from a new, a middle and a late player, with clock jumps and restarts between them.

Each run keeps one data folder and is cut into several launches of the driver, so that the game is restarted both
softly (`restart`) and from its stored files. After every stretch of taps the save is printed and read: no item may
have gone below zero. A run ends at its first fault (a logged error, a sanitizer report, a crash) or dead end (the
monkey's "stopped answering"). Exit status 1 if any run found one.

    tools/soak.py --taps 100000 --jobs 4 --drive build-sanitize/cogkeep-drive
"""

import argparse
import concurrent.futures
import json
import random
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_NOW = 1798286400  # The driver's own default start.

PLAYERS = {
    "new": [],
    "middle": ["reach 10030", "grant Gem_3000", "grant Coin_200000", "grant RandomHero_2_3", "grant Energy_60"],
    "late": [
        "reach 10090",
        "grant Gem_20000",
        "grant Coin_2000000",
        "grant RandomHero_3_4",
        "grant RandomHero_4_2",
        "grant RandomKing_2_1",
        "train 40",
    ],
}

# Jumps of the clock, in seconds: a few minutes, an energy refill, past midnight, a week away, and backwards.
CLOCK_JUMPS = [120, 1800, 4 * 3600, 86400, 3 * 86400, 8 * 86400, -600, -86400]


@dataclass
class Outcome:
    player: str
    seed: int
    taps: int = 0
    launches: int = 0
    restarts: int = 0
    jumps: int = 0
    saves_checked: int = 0
    fault: str = ""
    dead_end: str = ""
    findings: list = field(default_factory=list)


def negative_items(save):
    return [f"{item.get('uuid')}={item.get('count')}" for item in save.get("itemList", []) if item.get("count", 0) < 0]


# What the lobby shows of its own accord waits until its main page is in front.
NARROW_STRETCHES = 3
LOBBY_OWN = {"CoverUI", "TopUI", "BottomUI", "ResFlyEffectUI", "AlwaysUI", "TopMessageUI", "KeepUI"}


# Screens that only the lobby opens, which a running battle must never show.
LOBBY_ONLY = {"VipUI", "UnlockNewBtnUI", "AnnounceUI", "RecyclePopUI", "EndlessSeasonUI", "DailyBuffUI"}
BATTLE_SCREENS = {"FormationUI", "InGameMainUI", "InGameOnoMainUI"}


def misplaced_pop_up(screens):
    """A lobby pop-up over a screen that is not the main page: the printed list of shown screens is topmost first."""
    if BATTLE_SCREENS & set(screens) and LOBBY_ONLY & set(screens):
        return "a lobby pop-up over a battle: " + " ".join(sorted(LOBBY_ONLY & set(screens)))
    if "RatingUI" in screens and "GuideUI" in screens:
        return "the rating pop-up is shown over a guide"
    if "UnlockNewBtnUI" in screens:
        below = set(screens[screens.index("UnlockNewBtnUI") + 1:]) - LOBBY_OWN - {"GuideUI"}
        if below and "CoverUI" in screens:
            return "a new feature is announced over " + " ".join(sorted(below))
    return ""


def plan_launch(dice, first, player, taps):
    """The script of one launch: set-up on the first, then stretches of taps with jumps and soft restarts."""
    lines = list(PLAYERS[player]) if first else []
    lines.append("save")
    left = taps
    while left > 0:
        stretch = min(left, dice.randint(100, 600))
        lines.append(f"monkey {stretch}")
        left -= stretch
        if dice.random() < 0.5:
            lines.append(f"clock {dice.choice(CLOCK_JUMPS)}")
            lines += ["wait 1", "screens"]
        if dice.random() < 0.3:
            lines.append("restart")
        lines.append("save")
    return lines


def lines_run(lines, result):
    """The lines that the driver ran: all of them, or those before the one that failed."""
    failed = re.search(r"^cogkeep-drive: -:(\d+):", result.stderr, re.MULTILINE)
    return lines[:int(failed.group(1)) - 1] if result.returncode != 0 and failed else lines


def read_launch(outcome, lines, result):
    outcome.launches += 1
    ran = lines_run(lines, result)
    outcome.restarts += sum(line == "restart" for line in ran)
    outcome.jumps += sum(line.startswith("clock ") for line in ran)
    narrow = 0
    for line in result.stdout.splitlines():
        if line.startswith("{"):
            outcome.saves_checked += 1
            try:
                bad = negative_items(json.loads(line))
            except json.JSONDecodeError as error:
                bad = [f"the save printed is no JSON: {error}"]
            if bad:
                outcome.findings.append("negative: " + ", ".join(bad))
        elif line and all(word.endswith("UI") for word in line.split()):  # The shown screens.
            if problem := misplaced_pop_up(line.split()):
                outcome.findings.append(problem)
        elif " moves on " in line:
            outcome.taps += int(line.split()[0])
            # A guide whose hole lies on something that does not lead it on leaves one thing to tap, again and again.
            narrow = narrow + 1 if int(line.split()[3]) <= 1 else 0
            if narrow == NARROW_STRETCHES and not outcome.dead_end:
                outcome.dead_end = f"at most one thing to tap in {NARROW_STRETCHES} stretches in a row"
    if result.returncode == 0:
        return
    message = (result.stderr.strip().splitlines() or [f"exit status {result.returncode}"])
    sanitizer = [line for line in message if "Sanitizer" in line or "runtime error" in line]
    text = (sanitizer or message)[0][:400]
    if "stopped answering" in text:
        outcome.dead_end = text
    else:
        outcome.fault = text


def soak(drive, player, seed, taps, launches, timeout, keep=None):
    dice = random.Random(seed)
    outcome = Outcome(player, seed)
    with tempfile.TemporaryDirectory(prefix="cogkeep-soak-") as data:
        for launch in range(launches):
            share = taps // launches + (taps % launches if launch == launches - 1 else 0)
            lines = plan_launch(dice, launch == 0, player, share)
            now = DEFAULT_NOW + dice.randint(0, 40) * 86400
            when = time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(now))
            command = [str(drive), "--data", data, "--seed", str(seed * 100 + launch), "--now", when, "-"]
            if keep:
                (keep / f"{player}-{seed}-{launch}.drive").write_text(f"# options: {' '.join(command[3:-1])}\n" +
                                                                      "\n".join(lines) + "\n")
            try:
                result = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True,
                                        timeout=timeout)
            except subprocess.TimeoutExpired:
                outcome.dead_end = f"launch {launch} did not end within {timeout} s"
                break
            read_launch(outcome, lines, result)
            if outcome.fault or outcome.dead_end or outcome.findings:
                break
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=ROOT / "build-sanitize" / "cogkeep-drive", type=Path)
    parser.add_argument("--taps", type=int, default=3000, help="in all, shared evenly by the runs")
    parser.add_argument("--runs", type=int, default=0, help="default: three for each player, at least")
    parser.add_argument("--launches", type=int, default=3, help="of the driver in each run, on one data folder")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=3600, help="seconds for one launch")
    parser.add_argument("--keep", type=Path, help="a folder for each launch's script, to replay one that failed")
    arguments = parser.parse_args()

    runs = arguments.runs or max(3 * len(PLAYERS), arguments.taps // 4000 // len(PLAYERS) * len(PLAYERS))
    players = list(PLAYERS)
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        futures = [pool.submit(soak, arguments.drive, players[run % len(players)], arguments.seed + run,
                               arguments.taps // runs + (run < arguments.taps % runs), arguments.launches,
                               arguments.timeout, arguments.keep) for run in range(runs)]
        outcomes = [future.result() for future in futures]

    failed = False
    for o in outcomes:
        problem = o.fault or o.dead_end or "; ".join(o.findings)
        failed |= bool(problem)
        print(f"{o.player:6} seed {o.seed:4}: {o.taps:6} taps, {o.launches} launches, {o.restarts} restarts, "
              f"{o.jumps} clock jumps, {o.saves_checked} saves read" + (f"\n    {problem}" if problem else ""))
    total = lambda name: sum(getattr(o, name) for o in outcomes)
    print(f"{total('taps')} taps in {len(outcomes)} runs, {time.monotonic() - started:.0f} s: "
          f"{sum(bool(o.fault) for o in outcomes)} faults, {sum(bool(o.dead_end) for o in outcomes)} dead ends, "
          f"{sum(bool(o.findings) for o in outcomes)} with negative counts")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
