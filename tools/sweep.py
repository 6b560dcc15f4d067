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
PREFABS = {}
FULL_SEATS = 6
MUSTERS = 4
LEAST_WAVES = 2 * MUSTERS + 1  # The first stage that seats four heroes.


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
    PREFABS.update({row["ID"]: row.get("Prefab", "") for row in rows(assets, "HeroData")})
    heroes = sorted(row["ID"] for row in rows(assets, "HeroData") if row.get("Type") == "Unit" and row["ID"][:2] == "10"
                    and "-" not in row["ID"])
    kings = sorted(row["ID"] for row in rows(assets, "HeroData") if row.get("Type") == "King")
    gears = sorted(row["ID"] for row in rows(assets, "FunGearData"))
    waves = rows(assets, "LevelEvoData")
    stage_ids = sorted({row["ID"] for row in rows(assets, "StageData")})

    enemies_of = {}
    for wave in waves:
        for group in wave.get("Group", []):
            enemies_of.setdefault(wave["ID"][:5], set()).add(group.split("_")[0])
    battles = []
    others = [hero for hero in heroes if hero != STARTER]
    batches = [others[start:start + HEROES_A_BATTLE] for start in range(0, len(others), HEROES_A_BATTLE)]
    batches[0] = [STARTER] + batches[0]
    unshown = set().union(*enemies_of.values())
    gear_share = -(-len(gears) // len(batches))
    wave_count = {stage: sum(wave["ID"][:5] == stage for wave in waves) for stage in stage_ids}
    seated = [stage for stage in stage_ids if int(stage[1:]) >= FULL_SEATS and wave_count[stage] >= LEAST_WAVES]
    for index, batch in enumerate(batches):
        stage = best_stage(enemies_of, unshown, seated)
        unshown -= enemies_of.get(stage, set())
        king = kings[index % len(kings)]
        share = gears[index * gear_share:(index + 1) * gear_share]
        wanted = [f"hero:{hero}:{star}" for hero in batch for star in STARS] + [f"king:{king}"]
        wanted += [f"gear:{gear}" for gear in share]
        battles.append((battle_script(stage, batch, king, share), wanted + enemies(enemies_of, stage)))
    while unshown:
        stage = best_stage(enemies_of, unshown, stage_ids)
        unshown -= enemies_of[stage]
        battles.append((battle_script(stage, [], None, []), enemies(enemies_of, stage)))
    for mode in ("endless", "duel"):
        battles.append((battle_script(None, [], None, [], mode), []))
    return battles


def best_stage(enemies_of, unshown, stage_ids):
    """The stage that shows most of what has not been seen; among equals, the first."""
    return max((stage for stage in stage_ids if stage in enemies_of), key=lambda stage: len(enemies_of[stage] & unshown))


def enemies(enemies_of, stage):
    """A wall is known by its template."""
    return [f"wall:{PREFABS[enemy]}" if enemy.startswith("8") else f"enemy:{enemy}"
            for enemy in sorted(enemies_of.get(stage, ()))]


def run(driver, script, wanted, seed):
    lines = script + ([f"seen {','.join(wanted)}"] if wanted else [])
    done = subprocess.run([driver, "--seed", str(seed), "--set", "IsGuidance=false", "-"], input="\n".join(lines),
                          capture_output=True, text=True)
    return done.returncode == 0, done.stdout, done.stderr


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
        print(f"{'ok  ' if passed else 'FAIL'} {script[0]}: {len(wanted)} things to see")
        if not passed:
            failures += 1
            print("     " + errors.strip().replace("\n", "\n     "))
    print(f"{len(battles) - failures} of {len(battles)} battles clean; "
          f"{sum(len(wanted) for _, wanted in battles)} things seen in them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
