#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments, and checks that it always starts again into a consistent save.

Each kill interrupts one kind of work on a data folder that lives on from kill to kill: a battle, shopping (random
taps in the shops with gems to spend, with the guides off), a stream of saves (grants, clock jumps and restarts), the
redemption of a gift code on a new player, or the start that salvages a damaged store. The driver is then started on
the folder that was left, and must load it without any error, with nothing set aside as unreadable and no item below
zero. For the gift code the price and the grant can be told apart: the code is marked as used if and only if its gems
and coins were granted. A damaged store is set aside, and the player must be told of it at the restart, whenever the
start before was killed.

The kind "lessons" is a sweep rather than random kills: every battle that teaches something (the first six stages,
the king's and the wall's tips, the endless mode) is killed at each of a row of set moments (while its first lesson
waits for the player, in each wave and between waves), started again, resumed, and played to its end by following
what it shows. Every row must end.

    tools/kill.py --kills 200 --jobs 3
    tools/kill.py --kills 40 --kinds salvage
    tools/kill.py --kinds lessons --jobs 3
    tools/kill.py --kinds lessons --battles "stage 4"
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import sqlite3
import subprocess
import sys
import tempfile
import time
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

GIFT_CODE, GIFT_GEMS, GIFT_COINS = "COGKEEP", 300, 3000

WORK = {
    "battle": ["start main", "fight", "wait 1"] * 100,
    "shop": ["grant Gem_5000", "grant Coin_50000"] + ["show ShopUI", "monkey 300", "show VipUI", "monkey 100"] * 20,
    "saves": ["grant Gem_1", "grant Coin_10", "clock 3700", "restart", "wait 0.2"] * 1000,
    "gift": ["show SettingAskUI", "wait 0.2", f"set SettingAskUI.m_inputText {GIFT_CODE}", "tap SettingAskUI.m_yesBtn",
             "wait 1", "sleep 5"],
    "salvage": ["wait 0.05", "screens"] * 20 + ["sleep 5"],
}
SET_UP = {"battle": ["reach 10030"], "shop": ["reach 10030"], "saves": [], "gift": [], "salvage": []}
# Work that needs a new folder at each kill: a new player, or a store damaged anew.
FRESH = {"gift", "salvage"}
# `show` opens the shops past a guide's overlay, which then holds the taps where nothing leads on: shopping goes unguided.
OPTIONS = {"shop": ["--set", "IsGuidance=false"]}
# How long into its work a kill may fall, in seconds of real time.
REACH = {"battle": 6.0, "shop": 6.0, "saves": 4.0, "gift": 0.8, "salvage": 0.8}


def drive(drive_path, data, lines, seed, stdout=subprocess.PIPE, stderr=subprocess.PIPE, options=()):
    command = [str(drive_path), "--data", str(data), "--seed", str(seed), *options, "-"]
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=stdout, stderr=stderr, text=True)
    return process, "\n".join(lines) + "\n"


def stored_keys(data):
    database = Path(data) / "store.db"
    if not database.exists():
        return []
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        return [row[0] for row in connection.execute("SELECT key FROM entries")]


def damage_a_player(drive_path, data, seed):
    """Makes a player in the lobby and zeroes the first page of its store, which the next start then salvages."""
    process, script = drive(drive_path, data, SET_UP["battle"] + ["lobby", "wait 1"], seed)
    process.communicate(script, timeout=600)
    with open(Path(data) / "store.db", "r+b") as store:
        store.write(bytes(4096))


def salvage_committed(data):
    """Whether the store holds the rows of a kept-aside file, and so the notice that goes with them."""
    try:
        with sqlite3.connect(f"file:{Path(data) / 'store.db'}?mode=ro", uri=True) as connection:
            return bool(connection.execute("SELECT 1 FROM salvaged").fetchall())
    except sqlite3.Error:
        return False


def check_restart(drive_path, data, kind, seed):
    """Starts the game on what the kill left; gives the problems found."""
    process, script = drive(drive_path, data, ["wait 1", "screens", "save"], seed)
    out, err = process.communicate(script, timeout=600)
    if process.returncode != 0:
        return [f"the restart failed: {(err.strip().splitlines() or ['status ' + str(process.returncode)])[-1]}"]
    problems = []
    saves = [line for line in out.splitlines() if line.startswith("{")]
    save = json.loads(saves[-1])
    items = {item.get("uuid"): item.get("count", 0) for item in save.get("itemList", [])}
    problems += [f"{uuid} holds {count}" for uuid, count in items.items() if count < 0]
    problems += [f"the store holds {key}" for key in stored_keys(data) if key.startswith("SaveUserData_Unreadable")]
    if kind == "salvage":
        shown = [line.split() for line in out.splitlines() if line and not line.startswith("{")]  # Topmost first.
        if not shown or shown[-1][0] != "DialogUI":
            problems.append("the player is not told that the store was damaged")
    else:
        problems += [f"the store was set aside as {path.name}" for path in Path(data).glob("store.db.damaged*")]
    if kind == "gift":
        records = {record.get("key"): record for record in save.get("kvDatas", [])}
        marked = GIFT_CODE in records.get("cdKey", {}).get("list", [])
        paid = items.get("Gem", 0) == GIFT_GEMS and items.get("Coin", 0) == GIFT_COINS
        problems.append(None if marked else "")  # Tallied by the caller: whether this kill came after the grant.
        if marked != paid:
            problems.append(f"the code is {'marked' if marked else 'unmarked'} but gems and coins are "
                            f"{items.get('Gem', 0)} and {items.get('Coin', 0)}")
    return problems


def one_life(drive_path, kind, kills, seed, longest):
    """Kills on one data folder; a gift code needs a new player, and so a new folder, each time."""
    dice = random.Random(seed)
    tally = Counter()
    problems = []
    folder = tempfile.TemporaryDirectory(prefix="cogkeep-kill-")
    for kill in range(kills):
        if kind in FRESH and kill:
            folder.cleanup()
            folder = tempfile.TemporaryDirectory(prefix="cogkeep-kill-")
        if kind == "salvage":
            damage_a_player(drive_path, folder.name, seed * 1000 + kill)
        first = kill == 0 or kind in FRESH
        lines = (SET_UP[kind] if first else []) + WORK[kind]
        log = tempfile.TemporaryFile("w+")
        out = tempfile.TemporaryFile("w+")
        process, script = drive(drive_path, folder.name, lines, seed * 1000 + kill, stdout=out, stderr=log,
                                options=OPTIONS.get(kind, ()))
        process.stdin.write(script)
        process.stdin.close()
        started = time.monotonic()
        time.sleep(dice.uniform(0.02, min(REACH[kind], longest)))
        if process.poll() is None:
            process.kill()
            tally["killed"] += 1
        else:
            tally["ended first"] += 1
            out.seek(0)
            last = (out.read().strip().splitlines() or ["nothing"])[-1][:200]
            print(f"{kind} kill {kill}: the work ended within {time.monotonic() - started:.1f} s, last printing {last}",
                  file=sys.stderr)
            if process.returncode != 0:
                log.seek(0)
                problems.append(f"{kind} kill {kill}: the work itself failed: "
                                f"{(log.read().strip().splitlines() or ['?'])[-1]}")
        process.wait()
        if kind == "salvage" and salvage_committed(folder.name):
            out.seek(0)
            tally["salvage committed"] += 1
            tally["notice unseen"] += not any(line.startswith("DialogUI") for line in out.read().splitlines())
        log.close()
        out.close()
        found = check_restart(drive_path, folder.name, kind, seed * 1000 + kill)
        tally["restarts"] += 1
        tally["code used"] += None in found
        found = [problem for problem in found if problem]
        problems += [f"{kind} kill {kill}: {problem}" for problem in found]
    folder.cleanup()
    return kind, tally, problems


# The new player's way through the first stages, as the tests play it; it ends in the lobby before each stage's battle.
FIRST_STAGES = ROOT / "tests" / "flows" / "lobby-guides-first-stages.drive"
# The battles that teach. "player" is the stage before whose battle the flow leaves the new player in the lobby; "set up"
# starts the battle from there, where it is not that stage's own.
LESSONS = {
    "stage 1": {"player": 1, "waves": 3, "lesson steps": 4},
    "stage 2": {"player": 2, "waves": 3, "lesson steps": 2},
    "stage 3": {"player": 3, "waves": 3, "lesson steps": 4},
    "stage 4": {"player": 4, "waves": 7, "lesson steps": 5},
    "stage 5": {"player": 5, "waves": 7, "lesson steps": 0},
    # The lobby's guides have led this player into the battle: it is declined, and started again from its stage.
    "stage 6": {"player": 6, "set up": ["start main"], "waves": 7, "lesson steps": 0},
    "king tip": {"player": 2, "set up": ["reach 10006", "grant King_11001_1", "grant Hero_10007_1", "start main"],
                 "waves": 5, "lesson steps": 2},
    "wall tip": {"player": 6, "set up": ["reach 10012", "start main"], "waves": 7, "lesson steps": 0},
    "endless tips": {"player": 6, "set up": ["start endless"], "waves": 4, "lesson steps": 0},
}
# Where a resumed battle is offered, and where the player who lost the battle starts the stage again.
RESTART = ["wait 2", "tap-if DialogUI.m_window.m_YesBtn", "wait 2", "grant Energy_10", "tap-if CoverUI.m_fightBattle",
           "wait 2", "follow", "fight", "wait 1", "screens"]
RESULTS = ("GameOverUI", "GameInftOverUI")


def way_to_stage(stage):
    """The flow's lines up to the given stage's battle, which a player starts from the lobby."""
    lines, stages = [], 1
    for line in FIRST_STAGES.read_text().splitlines():
        stages += line.startswith("# Stage ")
        if stages == stage and line == "tap-if CoverUI.m_fightBattle":
            return lines
        if not line.startswith("#"):
            lines.append(line)
    raise SystemExit(f"{FIRST_STAGES.name} does not reach stage {stage}")


def moments(battle):
    """The moments of a battle to kill it at: name and the lines that lead there from its start."""
    found = [(f"after {steps} lesson steps", ["until GuideUI 30", f"follow {steps}" if steps else "wait 0.1"])
             for steps in range(battle["lesson steps"])]
    for wave in range(1, battle["waves"] + 1):
        found.append((f"in wave {wave}", [f"fight {wave}", "wait 2"]))
        found.append((f"after wave {wave}", [f"fight {wave}", "wait 60"]))
    return found


def lesson_player(drive_path, name, battle, folder):
    """Makes the player of that battle in the folder, standing in the lobby; gives the problem, or None."""
    if battle["player"] == 1:
        return None  # A new player: the first battle starts by itself.
    process, script = drive(drive_path, folder, way_to_stage(battle["player"]), seed=1)
    out, err = process.communicate(script, timeout=600)
    return None if process.returncode == 0 else f"{name}: its player could not be made: {err.strip()[-200:]}"


def start_of(battle):
    if battle["player"] == 1:
        return []
    lobby = ["wait 2", "tap-if DialogUI.m_window.m_NoBtn", "until CoverUI", "wait 1"]
    to_battle = ["grant Energy_10", "follow", "tap-if CoverUI.m_fightBattle", "until InGameMainUI"]
    return lobby + battle.get("set up", to_battle)


def screens_printed(lines):
    """What each `screens` printed, in order."""
    return [set(line.split()) for line in lines if line and all(word.endswith("UI") for word in line.split())]


def kill_at(drive_path, folder, lines):
    """Runs the lines, and kills the driver with SIGKILL as soon as it has reached their end; false if it failed first."""
    process, script = drive(drive_path, folder, lines + ["wait 0.1", "screens", "clock", "sleep 60"], seed=1,
                            stderr=subprocess.STDOUT)
    process.stdin.write(script)
    process.stdin.close()
    printed = []
    for line in process.stdout:
        if re.match(r"\d{4}-\d\d-\d\dT", line):  # The clock's answer: the moment is reached.
            process.kill()
            break
        printed.append(line.strip())
    process.wait()
    shown = screens_printed(printed)
    over = bool(shown) and bool(set(RESULTS) & shown[-1])
    return process.returncode == -9, over, (printed or ["nothing"])[-1][:200]


def one_resumed_lesson(drive_path, name, battle, base, moment):
    """One row of the sweep: the problem found, or None."""
    label, lines = moment
    with tempfile.TemporaryDirectory(prefix="cogkeep-kill-") as folder:
        if base:
            subprocess.run(["cp", "-a", f"{base}/.", folder], check=True)
        killed, over, last = kill_at(drive_path, folder, start_of(battle) + lines)
        if not killed:
            return f"{name}, {label}: the way there failed: {last}"
        if over:
            return "over"  # The battle was decided before that moment came: nothing is left to resume.
        process, script = drive(drive_path, folder, RESTART, seed=2, stderr=subprocess.STDOUT)
        out, _ = process.communicate(script, timeout=900)
        shown = screens_printed(out.splitlines())
        if process.returncode != 0 or not shown or not set(RESULTS) & shown[-1]:
            return f"{name}, {label}: the resumed battle did not end: {(out.strip().splitlines() or ['?'])[-1][:200]}"
    return None


def sweep_lessons(drive_path, jobs, battles):
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="cogkeep-kill-players-") as players:
        bases, problems = {}, []
        for name, battle in LESSONS.items():
            if name not in battles:
                continue
            base = Path(players) / name.replace(" ", "-")
            base.mkdir()
            problem = lesson_player(drive_path, name, battle, base)
            problems += [problem] if problem else []
            bases[name] = base
        rows = [(name, LESSONS[name], moment) for name in bases for moment in moments(LESSONS[name])]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            found = list(pool.map(lambda row: one_resumed_lesson(drive_path, row[0], row[1], bases[row[0]], row[2]),
                                  rows))
    over = found.count("over")
    problems += [problem for problem in found if problem and problem != "over"]
    for problem in problems:
        print("    " + problem)
    print(f"lessons: {len(rows)} battles killed in {time.monotonic() - started:.0f} s: {over} were over before the "
          f"kill, {len(rows) - over - len(problems)} resumed and played to their end, {len(problems)} problems")
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=ROOT / "build" / "cogkeep-drive", type=Path)
    parser.add_argument("--kills", type=int, default=200, help="in all, shared by the kinds of work")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=60, help="seconds that a kill may wait at most")
    parser.add_argument("--kinds", nargs="+", choices=[*WORK, "lessons"], default=list(WORK),
                        help="the kinds of work")
    parser.add_argument("--battles", nargs="+", choices=list(LESSONS), default=list(LESSONS),
                        help="the battles that the kind lessons sweeps")
    arguments = parser.parse_args()
    kinds = [kind for kind in arguments.kinds if kind != "lessons"]
    swept = sweep_lessons(arguments.drive, arguments.jobs, arguments.battles) if "lessons" in arguments.kinds else 0
    if not kinds:
        return swept
    lives = [(kinds[i % len(kinds)], arguments.kills // len(kinds) + (i < arguments.kills % len(kinds)))
             for i in range(len(kinds))]
    started = time.monotonic()
    # The drivers get a temporary folder of their own, which must stay empty: each is given its data folder, so even a
    # killed one leaves nothing there. This script's own files stay where they were: tempfile has chosen its folder.
    with tempfile.TemporaryDirectory(prefix="cogkeep-kill-temporary-") as drivers_temporary:
        os.environ["TMPDIR"] = drivers_temporary
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            results = list(pool.map(lambda life: one_life(arguments.drive, life[0], life[1],
                                                           arguments.seed + kinds.index(life[0]), arguments.longest),
                                    lives))
        left = sorted(path.name for path in Path(drivers_temporary).iterdir())

    total = Counter()
    failed = False
    for kind, tally, problems in results:
        total.update(tally)
        used = f", {tally['code used']} of them after the code was used" if kind == "gift" else ""
        if kind == "salvage":
            used = (f", {tally['salvage committed']} of them after the salvage's commit, {tally['notice unseen']} "
                    "before its notice showed")
        print(f"{kind:7}: {tally['killed']} killed{used}, {tally['ended first']} ended before the kill, "
              f"{tally['restarts']} restarts checked, {len(problems)} problems")
        for problem in problems[:10]:
            print("    " + problem)
        failed |= bool(problems)
    if left:
        print(f"the drivers left {len(left)} things in their temporary folder: {', '.join(left[:5])}")
        failed = True
    print(f"{total['killed']} kills and {total['restarts']} restarts in {time.monotonic() - started:.0f} s: "
          f"{'problems found' if failed else 'every restart consistent'}")
    return 1 if failed or swept else 0


if __name__ == "__main__":
    sys.exit(main())
