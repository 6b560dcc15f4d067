#!/usr/bin/env python3
"""Brings every hero at every star, every king, every function gear and every enemy into a running battle with the
driver, and fails unless each took part and nothing logged a warning or an error."""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = "Assets/_GameProj/GameRes/MyData"
STARS = range(1, 5)
STARTER = "10002"  # Every player has it.
HEROES_A_BATTLE = 3  # Beside the starter: four seats in all.
GEARS_A_ROW = 3
LEVEL = 40
FULL_SEATS = 6  # The first stage that seats four heroes.
MUSTERS = 4
LEAST_WAVES = 2 * MUSTERS + 1
HARDEST_MUSTER = 45
TRIES = 3  # A short wave can end before a slow piece has made its unit; another seed gives other waves.


def rows(assets, table):
    return next(iter(json.loads((assets / TABLES / f"{table}.json").read_text()).values()))


def battle_script(stage, heroes, king, gears, mode="main"):
    """`heroes` are mustered at every star, a quarter of them at a time for two waves, with the gears shared between them."""
    # Few at a time, or the manpower that they share runs out before every one has made a unit; and stars mixed, for
    # the first waves are short and a piece of one star makes its units slowly.
    halves = [[f"{hero}_{star}" for number, hero in enumerate(heroes) for star in STARS if (number + star) % MUSTERS == part]
              for part in range(MUSTERS)]
    gear_halves = [gears[part::MUSTERS] for part in range(MUSTERS)]
    script = [f"reach {stage}"] if mode == "main" else []
    script += [f"grant Hero_{hero}_1" for hero in heroes if hero != STARTER]
    script += [f"grant King_{king}_1"] if king else []
    script += [f"train {LEVEL}", "census", f"start {mode}"]
    if mode == "main":
        for some, more in zip(halves, gear_halves):
            if some or more:
                script += [f"muster {','.join(some + more)}", "muster"]  # Each stays for two waves.
    script += ["fight", "seen"]
    return script


def plan(assets):
    """The battles, each with what it must show."""
    hero_rows = rows(assets, "HeroData")
    prefabs = {row["ID"]: row.get("Prefab", "") for row in hero_rows}
    heroes = sorted(row["ID"] for row in hero_rows if row.get("Type") == "Unit" and row["ID"][:2] == "10" and "-" not in row["ID"])
    kings = sorted(row["ID"] for row in hero_rows if row.get("Type") == "King")
    # The gears that stages place are seen where they place them; a bomb mustered beside heroes would blow them away.
    gear_rows = rows(assets, "FunGearData")
    gears = sorted(row["ID"] for row in gear_rows if row.get("Type") == "FunGear")
    placed = {row["ID"] for row in gear_rows if row.get("Type") != "FunGear"}
    waves = rows(assets, "LevelEvoData")
    stages = rows(assets, "StageData")

    # Function gears that a stage places may stay locked, and are mustered anyway.
    shows = {stage["ID"]: {f"gear:{entry.split('_')[0]}" for entry in stage.get("FunGear") or [] if entry.split("_")[0] in placed}
             for stage in stages}
    for wave in waves:
        for group in wave.get("Group", []):
            enemy = group.split("_")[0]
            shows[wave["ID"][:5]].add(f"wall:{prefabs[enemy]}" if enemy.startswith("8") else f"enemy:{enemy}")
    wave_count = {stage: sum(wave["ID"][:5] == stage for wave in waves) for stage in shows}
    normal = [stage for stage in sorted(shows) if stage.startswith("1")]
    # Mustered boards are weaker than a player's, so the heroes fight where they can last.
    seated = [stage for stage in normal
              if FULL_SEATS <= int(stage[1:]) <= HARDEST_MUSTER and wave_count[stage] >= LEAST_WAVES]

    others = [hero for hero in heroes if hero != STARTER]
    batches = [others[start:start + HEROES_A_BATTLE] for start in range(0, len(others), HEROES_A_BATTLE)]
    batches[0] = [STARTER] + batches[0]
    gear_share = -(-len(gears) // len(batches))
    unshown = set().union(*(shows[stage] for stage in normal))
    battles = []
    for index, batch in enumerate(batches):
        stage = best_stage(shows, unshown, seated)
        unshown -= shows[stage]
        king = kings[index % len(kings)]
        share = gears[index * gear_share:(index + 1) * gear_share]
        wanted = [f"hero:{hero}:{star}" for hero in batch for star in STARS] + [f"king:{king}"]
        wanted += [f"gear:{gear}" for gear in share]
        battles.append((battle_script(stage, batch, king, share), wanted + sorted(shows[stage])))
    while unshown:
        stage = best_stage(shows, unshown, normal)
        unshown -= shows[stage]
        battles.append((battle_script(stage, [], None, []), sorted(shows[stage])))
    for harder in ("20050", "30050"):
        battles.append((battle_script(harder, [], None, []), sorted(shows[harder])))
    # What these show depends on the day's offers, so they need only heroes and enemies on both sides.
    for mode in ("endless", "duel"):
        battles.append((battle_script(None, [], None, [], mode), [f"any:{mode}"]))
    missing = everything(hero_rows, gear_rows, shows) - {thing for _, wanted in battles for thing in wanted}
    if missing:
        raise SystemExit(f"no battle shows {', '.join(sorted(missing))}")
    return battles


def everything(hero_rows, gear_rows, shows):
    """All that must be seen: the heroes at each star, the kings, the gears, and each enemy of any stage's waves."""
    heroes = {row["ID"] for row in hero_rows if row.get("Type") == "Unit" and row["ID"][:2] == "10" and "-" not in row["ID"]}
    things = {f"hero:{hero}:{star}" for hero in heroes for star in STARS}
    things |= {f"king:{row['ID']}" for row in hero_rows if row.get("Type") == "King"}
    things |= {f"gear:{row['ID']}" for row in gear_rows}
    return things | {thing for stage, shown in shows.items() if stage.startswith("1") for thing in shown if "gear:" not in thing}


def best_stage(shows, unshown, stages):
    """The stage that shows most of what has not been seen; among equals, the first."""
    return max(stages, key=lambda stage: len(shows[stage] & unshown))


def routine_warnings():
    """The starts of the warnings that the game writes in every start and battle, of what it stores and books: no sign
    of a fault. The driver's census skips the same list."""
    lines = (line.strip() for line in (ROOT / "tools/routine-warnings.txt").read_text(encoding="utf-8").splitlines())
    return tuple(line for line in lines if line and not line.startswith("#"))


ROUTINE_WARNINGS = routine_warnings()


def complaints(stderr):
    """The lines of stderr that are not routine warnings."""
    return "\n".join(line for line in stderr.splitlines()
                     if not line.removeprefix("warning:").strip().startswith(ROUTINE_WARNINGS))


def run(driver, script, wanted, seed):
    """Tries again with other seeds only when something was not seen; a warning or an error fails at once."""
    named = [thing for thing in wanted if not thing.startswith("any:")]
    lines = script + ([f"seen {','.join(named)}"] if named else [])
    for attempt in range(TRIES):
        done = subprocess.run([driver, "--seed", str(seed + attempt), "--set", "IsGuidance=false", "-"],
                              input="\n".join(lines), capture_output=True, text=True)
        errors = complaints(done.stderr)
        if done.returncode == 0 and named != wanted:
            kinds = {line.split()[0] for line in done.stdout.splitlines() if line.strip()}
            if not {"hero", "enemy"} <= kinds:
                errors = f"not seen in battle: a hero and an enemy (only {sorted(kinds)})"
        if not errors and done.returncode == 0 or "not seen in battle" not in errors:
            break
    return done.returncode == 0 and not errors, done.stdout, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    parser.add_argument("--assets", default=ROOT / "build/assets", type=Path)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--print", action="store_true", help="prints the scripts, and runs none")
    options = parser.parse_args()

    battles = plan(options.assets)
    if options.print:
        for script, wanted in battles:
            print("\n".join(script + [f"seen {','.join(wanted)}"] if wanted else script), end="\n\n")
        return 0
    with ThreadPoolExecutor(max(1, (os.cpu_count() or 2) // 2)) as pool:
        results = list(pool.map(lambda battle: run(options.driver, *battle, options.seed), battles))
    failures = 0
    for (script, wanted), (passed, printed, errors) in zip(battles, results):
        start = next(line for line in script if line.startswith("start"))
        print(f"{'ok  ' if passed else 'FAIL'} {script[0] if script[0].startswith('reach') else start}: "
              f"{len(wanted)} things to see")
        if not passed:
            failures += 1
            print("     " + errors.strip().replace("\n", "\n     "))
    print(f"{len(battles) - failures} of {len(battles)} battles clean; "
          f"{sum(len(wanted) for _, wanted in battles)} things seen in them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
