#!/usr/bin/env python3
"""Plays a new player's first days with the driver, from an empty data folder, and prints how far each seed got.

The player follows the tutorials, fights the stages of each difficulty in turn (the normal ones, then the elite, then the
nightmare ones) with `fight`, tends the lobby with `tend` between battles,
and spends only what the game gives. Each day it battles until the energy is spent; then a day passes and it comes
back to the game."""
import argparse
import json
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DAY = 86400
BATTLE_PRICE = 5  # Energy, as the battle button shows.
MOST_CHORES = 40  # Tutorials and chores between two battles, before the lobby counts as stuck.
MOST_BATTLES_A_DAY = 80
MOST_FAILURES_A_DAY = 3
DIFFICULTIES = ("normal", "elite", "nightmare")
LAST_STAGE = 100  # Of each difficulty; the stage after it opens when that is passed.
LOBBY = {"AlwaysUI", "ResFlyEffectUI", "TopUI", "BottomUI", "CoverUI", "TopMessageUI"}

CLOCK_LINE = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$")
TEXT = re.compile(r'"(.*)"$')
LONGEST_WAVE = re.compile(r"^longest wave: (?P<seconds>\d+) s \(wave (?P<wave>-?\d+)\)$")
# How the driver gives up on a battle whose wave stands.
STOOD_WAVE = re.compile(r"the battle does not get past wave (?P<wave>-?\d+) in (?P<seconds>\d+) s")
CURRENCIES = ("Coin", "Gem", "HeroSplinter_1", "HeroSplinter_2", "HeroSplinter_3", "HeroSplinter_4", "WallStone",
              "CastleStone", "GearCoupon")

# What a battle's end shows, answered as a player would; each tap only if it is there.
AFTER_BATTLE = ["tap-if GameOverUI.m_winOkBtn", "tap-if GameOverUI.m_FailedOkBtn", "wait 2",
                "tap-if GameOverBoxUI.m_openBoxBtn", "wait 2", "tap-if ShowRewardUI.m_CloseBtn", "wait 1",
                "tap-if GameOverBoxUI.m_sureBtn", "wait 1", "tap-if GameOverUI.m_winOkBtn", "until CoverUI"]


def choose_difficulty(difficulty):
    return ["tap CoverUI.m_btnDifficulty", "until OptForDifficultyUI", "wait 1",
            f"tap OptForDifficultyUI.m_obj_Difficulty{difficulty}.m_btn_Touch", "until CoverUI", "wait 1"]


class DriveFailed(Exception):
    pass


class Game:
    """One driver process, fed a command at a time."""

    def __init__(self, driver, seed, data, log, now=None):
        self.log = log
        self.now = now
        when = ["--now", now] if now else []
        self.process = subprocess.Popen([str(driver), "--seed", str(seed), "--data", str(data), *when, "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def run(self, *commands):
        """The lines that the commands printed. The clock's line after them marks where they end."""
        script = "".join(f"{command}\n" for command in (*commands, "clock"))
        self.log.write("".join(f"> {command}\n" for command in commands))
        self.log.flush()
        self.process.stdin.write(script)
        self.process.stdin.flush()
        lines = []
        for line in self.process.stdout:
            line = line.rstrip("\n")
            if CLOCK_LINE.match(line):
                self.now = line
                self.log.write("".join(f"< {line[:200]}\n" for line in lines if not line.startswith("{")))
                self.log.flush()
                return lines
            lines.append(line)
        self.process.wait()
        self.log.flush()
        raise DriveFailed(Path(self.log.name).read_text().splitlines()[-1])

    def screens(self):
        return self.run("screens")[0].split()

    def text(self, path):
        match = next((TEXT.search(line) for line in self.run(f"tree {path}") if line.startswith(path + " ")), None)
        return match.group(1) if match else ""

    def save(self):
        return json.loads("".join(self.run("save")))

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait()


def shown_number(text):
    """A count as the top bar shows it: from 100,000 on, in thousands."""
    return int(text[:-1]) * 1000 if text.endswith("k") else int(text)


def is_battle(screens):
    return "FormationUI" in screens or "InGameMainUI" in screens


class Player:
    def __init__(self, game):
        self.game = game
        self.won = self.lost = 0
        self.first_tries = {}  # Normal stage: whether its first battle was won.
        self.left_open = set()  # Pop-ups that were still up after a `tend`.
        self.stars = 0
        self.longest_wave = None  # The longest wave fought: seconds, then where.
        self.never_ended = []  # The waves that stood until the driver gave up on their battle, as `longest_wave`.

    def progress(self):
        """The first difficulty that is not passed yet, and its stage reached: the player plays the normal stages,
        then the elite ones, then the nightmare ones. Past them all, the difficulty is their count."""
        save = self.game.save()
        for difficulty, progress in enumerate(("levelProgress", "levelProgress2", "levelProgress3")):
            stage = max((int(level) % 10000 for level in save[progress]["unLockLevels"]), default=1)
            if stage <= LAST_STAGE:
                return difficulty, stage
        return len(DIFFICULTIES), 0

    def fight(self):
        difficulty, stage = self.progress()
        try:
            result = self.game.run("fight", "wait 3", "tree GameOverUI")
        except DriveFailed as failure:
            if stood := STOOD_WAVE.search(str(failure)):
                self.never_ended.append(self.note_wave(stood, difficulty, stage))
            raise
        won = any(line.startswith("GameOverUI.m_winOkBtn ") for line in result)
        for line in result:
            if match := LONGEST_WAVE.match(line):
                self.note_wave(match, difficulty, stage)
        self.game.run(*AFTER_BATTLE)
        self.won += won
        self.lost += not won
        if difficulty == 0:
            self.first_tries.setdefault(stage, won)

    def note_wave(self, match, difficulty, stage):
        """The wave that the driver's line names, kept as the longest if it is."""
        wave = (int(match["seconds"]), f"{reached(dict(difficulty=difficulty, stage=stage))} wave {match['wave']}")
        if self.longest_wave is None or wave[0] > self.longest_wave[0]:
            self.longest_wave = wave
        return wave

    def settle(self):
        """Tutorials and chores, until the lobby is quiet; a tutorial may lead into a battle on the way."""
        for _ in range(MOST_CHORES):
            screens = self.game.screens()
            if "RatingUI" in screens:  # The request for a rating comes above everything, and the tutorials wait.
                self.game.run("tap RatingUI.m_exitBtn", "wait 0.5")
            elif is_battle(screens):
                self.fight()
            elif "GuideUI" in screens:
                self.game.run("follow")
            elif "BottomUI" in screens:
                self.game.run("tend")
                left_open = set(self.game.screens()) - LOBBY
                self.left_open |= left_open - {"GuideUI", "FormationUI", "InGameMainUI"}
                if not left_open:
                    return
            else:
                raise DriveFailed("the lobby is not reached; shown: " + " ".join(screens))
        raise DriveFailed("the tutorials and chores do not end; shown: " + " ".join(self.game.screens()))

    def energy(self):
        return int(self.game.text("TopUI.m_energyText").split("/")[0] or 0)

    def has_finished(self):
        return self.progress()[0] == len(DIFFICULTIES)

    def play_day(self):
        for _ in range(MOST_BATTLES_A_DAY):
            self.settle()
            difficulty, _ = self.progress()
            if difficulty == len(DIFFICULTIES):
                return
            # The game may choose another difficulty: the elite tutorial does, and so does passing the last stage.
            if self.game.save()["levelDegree"] != difficulty:
                self.game.run(*choose_difficulty(difficulty))
            if self.energy() < BATTLE_PRICE:
                return
            self.game.run("tap CoverUI.m_fightBattle", "until FormationUI")
            self.fight()

    def first_battle(self):
        self.game.run("until GuideUI", "follow")
        self.fight()

    def record(self, day):
        save = self.game.save()
        items = save["itemList"]
        counts = {item["uuid"]: item["count"] for item in items}
        heroes = sorted((item["level"] for item in items if item["type"] == "Hero"), reverse=True)
        group = save["heroGroup"]
        seats = group["groups"][group["nowIndex"]].split("|")[1:] if group["groups"] else []
        owned = {item["uuid"]: item for item in items}
        seated = [f"{owned[hero]['level']}*{owned[hero]['rare']}" for hero in seats if hero in owned]
        difficulty, stage = self.progress()
        return dict(day=day, difficulty=difficulty, stage=stage, won=self.won, lost=self.lost,
                    power=shown_number(self.game.text("TopUI.m_comBatValue") or "0"), heroes=heroes, seated=seated,
                    king=max((item["level"] for item in items if item["type"] == "King"), default=0),
                    stars=sorted((item["rare"] for item in items if item["type"] == "Hero"), reverse=True),
                    wall=save["castle"]["hpLevel"], castle=save["castle"]["level"], **{name: counts.get(name, 0) for name in CURRENCIES})


def career(driver, seed, days, logs):
    """A row a day. When the driver fails, the player starts the game again on the same data, as after a crash; after
    a few failures on one day the career ends with what was recorded."""
    with tempfile.TemporaryDirectory() as data, open(logs / f"seed-{seed}.log", "w+") as log:
        game = Game(driver, seed, Path(data) / "game", log)
        player = Player(game)
        rows, failures, problem, finished = [], [], None, None
        try:
            player.first_battle()
            for day in range(1, days + 1):
                if day > 1:
                    game.run(f"clock {DAY}", "restart", "until CoverUI 60")
                for attempt in range(MOST_FAILURES_A_DAY + 1):
                    try:
                        player.play_day()
                        break
                    except DriveFailed as failure:
                        failures.append(f"day {day}: {failure}")
                        print(f"seed {seed}, {failures[-1]}", file=sys.stderr, flush=True)
                        if attempt == MOST_FAILURES_A_DAY:
                            raise
                        game.close()
                        game = player.game = Game(driver, seed + 1000 * len(failures), Path(data) / "game", log,
                                                  game.now)
                        # It offers to resume the battle that stuck; the player leaves it.
                        game.run("wait 10", "tap-if DialogUI.m_window.m_NoBtn", "until CoverUI 60")
                rows.append(player.record(day))
                print(f"seed {seed} {rows[-1]}", file=sys.stderr, flush=True)
                if player.has_finished():
                    finished = day
                    break
        except DriveFailed as failure:
            problem = f"seed {seed}, day {len(rows) + 1}: {failure}"
        finally:
            game.close()
        return dict(seed=seed, days=rows, first_tries=player.first_tries, left_open=sorted(player.left_open),
                    failures=failures, problem=problem, finished=finished, longest_wave=player.longest_wave,
                    never_ended=player.never_ended)


def reached(row):
    """The stage reached, after the name of its difficulty if that is not the normal one."""
    if row["difficulty"] == len(DIFFICULTIES):
        return "all passed"
    name = DIFFICULTIES[row["difficulty"]]
    return str(row["stage"]) if row["difficulty"] == 0 else f"{name} {row['stage']}"


def report(careers):
    seeds = [career["seed"] for career in careers]
    print("| day |", " | ".join(f"seed {seed}" for seed in seeds), "|")
    print("|---|" + "---|" * len(seeds))
    days = max(len(career["days"]) for career in careers)
    for day in range(days):
        cells = []
        for career in careers:
            row = career["days"][day] if day < len(career["days"]) else None
            cells.append(f"{reached(row)} ({row['won']}/{row['won'] + row['lost']}, {row['power']})" if row else "-")
        print(f"| {day + 1} |", " | ".join(cells), "|")
    for career in careers:
        tries = career["first_tries"]
        lost_at_once = [stage for stage in range(1, 5) if not tries.get(stage, False)]
        print(f"\nseed {career['seed']}: stages 1-4 lost at the first try: {lost_at_once or 'none'}")
        if career["days"]:
            last = career["days"][-1]
            print(f"  last day: hero levels {last['heroes']}, stars {last['stars']}, seated {last['seated']}, "
                  f"king {last['king']}, "
                  f"wall {last['wall']}, castle {last['castle']}, "
                  + ", ".join(f"{name} {last[name]}" for name in CURRENCIES))
        if career["longest_wave"]:
            seconds, where = career["longest_wave"]
            print(f"  longest wave: {seconds} s, {where}")
        if career["left_open"]:
            print(f"  still up after a tend: {', '.join(career['left_open'])}")
        for failure in career["failures"]:
            print(f"  the driver failed on {failure}")
        for seconds, where in career["never_ended"]:
            print(f"  a battle never ended: {where} stood {seconds} s")
        if career["finished"]:
            print(f"  passed the last stage of every difficulty on day {career['finished']}")
        if career["problem"]:
            print(f"  stopped: {career['problem']}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("seeds", nargs="*", type=int, default=[1, 2, 3, 4])
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    parser.add_argument("--json", type=Path, help="also writes every day's record there")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--logs", type=Path, default=Path(tempfile.gettempdir()) / "career",
                        help="where each seed's commands and the driver's messages go")
    options = parser.parse_args()
    options.logs.mkdir(parents=True, exist_ok=True)

    with ThreadPoolExecutor(options.jobs) as pool:
        careers = list(pool.map(lambda seed: career(options.driver, seed, options.days, options.logs), options.seeds))
    if options.json:
        options.json.write_text(json.dumps(careers, indent=1))
    report(careers)
    return 1 if any(career["problem"] or career["never_ended"] for career in careers) else 0


if __name__ == "__main__":
    sys.exit(main())
