#!/usr/bin/env python3
"""Runs the benchmarks and the driver against the budgets of docs/performance.md, and prints the table.

    tools/bench/budgets.py BUILD [--builds]

With --builds it also times a clean build in a scratch folder and one edited file to a test result, which take minutes.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAUNCHES = 5


def run(command, **options):
    return subprocess.run(command, check=True, text=True, capture_output=True, **options)


def benchmarks(build, chosen):
    """The benchmarks of cogkeep-bench that the filter chooses, by name, with their counters."""
    output = run([build / "cogkeep-bench", "--benchmark_format=json", f"--benchmark_filter={chosen}"], cwd=build).stdout
    found = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit(f"{entry['name']}: {entry.get('error_message')}")
        found[entry["name"]] = entry
    return found


def bench(results, prefix):
    matches = [entry for name, entry in results.items() if name.startswith(prefix)]
    if not matches:
        sys.exit(f"no benchmark {prefix}")
    return matches[0]


def launch_seconds(build, options, script):
    """The median wall time of the driver's process, to the first playable frame rasterised and written out."""
    times = []
    with tempfile.TemporaryDirectory() as scratch:
        for _ in range(LAUNCHES):
            start = time.perf_counter()
            run([build / "cogkeep-drive", *options, "-"], input=script + f"\nshot {scratch}/first.png\n")
            times.append(time.perf_counter() - start)
    return statistics.median(times)


def edited_file_to_test(build):
    """Touches one source of the battle, rebuilds the tests without the compiler cache, and runs the ones of buffs."""
    source = ROOT / "src/battle/combat/BuffUtility.cpp"
    environment = dict(os.environ, CCACHE_DISABLE="1")
    run(["cmake", "--build", build, "-j3", "--target", "cogkeep-tests"], env=environment)
    source.touch()
    start = time.perf_counter()
    run(["cmake", "--build", build, "-j3", "--target", "cogkeep-tests"], env=environment)
    run([build / "cogkeep-tests", "--gtest_filter=Buff*"])
    return time.perf_counter() - start


def clean_build_minutes():
    """A fresh folder, without the compiler cache, at three jobs: the machine is shared."""
    scratch = Path(tempfile.mkdtemp(prefix="cogkeep-clean-"))
    environment = dict(os.environ, CCACHE_DISABLE="1")
    try:
        run(["cmake", "-S", ROOT, "-B", scratch, "-G", "Ninja"], env=environment)
        start = time.perf_counter()
        run(["cmake", "--build", scratch, "-j3"], env=environment)
        return (time.perf_counter() - start) / 60
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def rows(build, with_builds):
    # The battles run in a process of their own, so that its memory is theirs alone.
    results = benchmarks(build, "-HundredBattles") | benchmarks(build, "HundredBattles")
    step = bench(results, "BattleStep/200")
    sprites = bench(results, "TwoLayersAnd2000Sprites/rasterised:1")
    lobby = bench(results, "LobbyFrame/rasterised:1")
    battle = bench(results, "BusyBattleFrame/rasterised:1")
    lobby_own = bench(results, "LobbyFrame/rasterised:0")
    battle_own = bench(results, "BusyBattleFrame/rasterised:0")
    screens = bench(results, "OpenEveryScreen")
    save = bench(results, "SaveLateGamePlayerWithCommit")
    battles = bench(results, "HundredBattles")
    new_player = launch_seconds(build, [], "until InGameMainUI")
    returning = launch_seconds(build, ["--set", "IsGuidance=false"], "until CoverUI")

    table = [
        ("launch to first playable frame", "1 s",
         f"{new_player:.2f} s new player (first battle), {returning:.2f} s returning (lobby)",
         f"median of {LAUNCHES} driver processes, exit and writing the frame included"),
        ("frame at 720x1280, software driver", "14 ms",
         f"lobby {lobby['whole median ms']:.1f} / {lobby['whole p99 ms']:.1f} "
         f"({lobby['processor median ms']:.1f} of all threads' time, "
         f"{lobby['rasterised median share']:.0%} of the pixels rasterised); "
         f"stage 60 wave 9 {battle['whole median ms']:.1f} / {battle['whole p99 ms']:.1f} "
         f"({battle['processor median ms']:.1f}, {battle['rasterised median share']:.0%}); "
         f"2 layers + 2,000 sprites, drawn whole, {sprites['real_time']:.1f}",
         "median / p99 of 300 frames, rasterised and read back, wall time"),
        ("game's own time per frame", "1 ms median, 4 ms p99",
         f"lobby {lobby_own['own median ms']:.3f} / {lobby_own['own p99 ms']:.3f}; "
         f"battle {battle_own['own median ms']:.3f} / {battle_own['own p99 ms']:.3f}",
         "median / p99 of 300 frames, thread CPU time of simulating and batching"),
        ("draw calls per frame", "25",
         f"lobby {lobby['draw calls']:.0f}, battle {battle['draw calls']:.0f}, sprites {sprites['draw calls']:.0f}",
         "counted by the batcher"),
        ("battle step, 200 units, 300 bullets", "0.8 ms", f"{step['cpu_time']:.3f} ms", "BattleStep/200, CPU time"),
        ("opening any screen", "8 ms",
         f"slowest {screens['slowest ms']:.1f} ms, median {screens['median ms']:.1f} ms "
         f"of {screens['screens']:.0f} screens; processor time of all threads: slowest "
         f"{screens['slowest processor ms']:.1f}, median {screens['median processor ms']:.1f}; "
         f"the game's own thread: slowest {screens['slowest own thread ms']:.1f}, "
         f"median {screens['median own thread ms']:.1f}",
         "show, one frame and its first rasterising over the lobby; slowest ten below"),
        ("saving a late-game player, with commit", "1 ms", f"{save['real_time']:.2f} ms on the clock, {save['cpu_time']:.2f} ms processor ({save['KB']:.0f} KB)",
         "wall time"),
        ("a battle in the driver", "100x real time", f"{battles['times real time']:.0f}x",
         f"stage 10 played 100 times, {battles['battle s']:.0f} s of game each"),
        ("resident memory; growth over 100 battles", "300 MB; none",
         f"{battles['MB after 1']:.1f} MB after 1, {battles['MB after 10']:.1f} after 10, "
         f"{battles['MB after 100']:.1f} after 100; objects {battles['objects after 1']:.0f}, "
         f"{battles['objects after 10']:.0f}, {battles['objects after 100']:.0f}",
         "/proc/self/statm and live objects, back in the lobby, in a process of their own"),
        ("resident memory with every screen drawn", "300 MB",
         f"{screens['MB before']:.0f} MB at the lobby's first frame, {screens['MB after']:.0f} after every screen's "
         f"first opening, {screens['MB settled']:.0f} half a minute on",
         "/proc/self/statm; of it the atlas "
         f"{screens['MB atlas after']:.0f} MB, hidden screens' pictures {screens['MB pictures after']:.0f}, "
         f"spares {screens['MB spares after']:.0f}"),
    ]
    if with_builds:
        table.append(("clean build", "8 min", f"{clean_build_minutes():.1f} min", "no compiler cache, -j3"))
        table.append(("one edited file to a test result", "15 s", f"{edited_file_to_test(build):.1f} s",
                      "a battle source touched, no compiler cache, Buff* tests"))
    return table, screens["label"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--builds", action="store_true", help="also time a clean build and an edited file")
    arguments = parser.parse_args()

    table, slowest = rows(arguments.build.resolve(), arguments.builds)
    print(f"Load: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores\n")
    print("| what | budget | measured | how |\n|---|---|---|---|")
    for row in table:
        print("| " + " | ".join(row) + " |")
    print(f"\nScreens, {slowest}")


if __name__ == "__main__":
    main()
