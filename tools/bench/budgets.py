#!/usr/bin/env python3
"""Runs the benchmarks and the driver against the budgets of docs/performance.md, and prints the table.

    tools/bench/budgets.py BUILD [--builds] [--anchor PROGRAM]

With --builds it also times a clean build in a scratch folder and one edited file to a test result, which take minutes.
With --anchor, the program that moves the same crowd with a rigid-body library (see docs/performance.md) runs beside
the battle step, on the same core, over the same steps after the same settling; without it the table gives that
program's figures as last measured.
"""
import argparse
import dataclasses
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAUNCHES = 5
CROWDS = (50, 200, 800, 1600)
CROWD_ROUNDS = 3
# The anchor's wall ms a step over the battle step's measured steps, after as many first steps, pinned to one core,
# median of three rounds with the battle step beside it; docs/performance.md says what the program is and how it was
# measured.
ANCHOR_MEASURED = {"when": "2026-12-29 at load 8 to 19", 50: 0.096, 200: 0.801, 800: 7.53, 1600: 15.2}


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


def pinned(core, command):
    """The command on one core, if the system can pin it."""
    return (["taskset", "-c", str(core)] if shutil.which("taskset") else []) + command


@dataclasses.dataclass
class Step:
    """Milliseconds a step on the clock and on the processor, over `measured` steps after the first `settling`."""
    wall: float
    processor: float
    settling: int
    measured: int


def crowd_steps(build, core):
    """For each crowd, in a process of its own on one core: the battle step's wall and processor ms, the steps that
    settled it before the measure and the steps measured."""
    output = run(pinned(core, [build / "cogkeep-bench", "--benchmark_format=json",
                               "--benchmark_filter=^BattleStep/"]), cwd=build).stdout
    steps = {}
    for entry in json.loads(output)["benchmarks"]:
        arguments = dict(part.split(":") for part in entry["name"].split("/")[1:])
        steps[int(arguments["units"])] = Step(entry["real_time"], entry["cpu_time"], int(arguments["settling"]),
                                              entry["iterations"])
    return steps


def anchor_run(program, core, units, steps):
    """The anchor's ms in all for its first steps: on the clock as it reports them, on the processor as its process
    used them, its setting up included."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    output = run(pinned(core, [program, str(units), str(steps)])).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    processor = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    return float(output.split()[0]) * steps, processor * 1000


def anchor_step(program, core, units, ours):
    """The anchor's ms a step over the same steps as the battle step's. It reports only its mean from its first step,
    so it runs to the start of those steps and again to their end, and their difference is theirs: both runs take the
    same first steps, from the same seed, and the setting up cancels out."""
    to_start = anchor_run(program, core, units, ours.settling)
    to_end = anchor_run(program, core, units, ours.settling + ours.measured)
    wall, processor = ((end - start) / ours.measured for start, end in zip(to_start, to_end))
    return Step(wall, processor, ours.settling, ours.measured)


def ratios(ours, theirs, measure):
    """The battle step's share of the anchor's in each round, median first."""
    shares = [measure(step) / measure(other) for step, other in zip(ours, theirs)]
    return f"{statistics.median(shares):.2f} ({min(shares):.2f} to {max(shares):.2f})"


def measured(ours, theirs):
    """The rounds in which the anchor's two runs gave its steps a cost: on a busy machine the one to the start of the
    steps can take longer than the one to their end."""
    return [(step, other) for step, other in zip(ours, theirs) if other.wall > 0 and other.processor > 0]


def crowd_table(build, anchor, core):
    """Medians and spreads of the battle step and, when it is given, of the anchor beside it in the same rounds, with
    the battle step's share of it in each round, on the clock and on the processor."""
    ours, theirs = {n: [] for n in CROWDS}, {n: [] for n in CROWDS}
    for _ in range(CROWD_ROUNDS):
        for units, step in crowd_steps(build, core).items():
            ours[units].append(step)
            if anchor:
                theirs[units].append(anchor_step(anchor, core, units, step))
    parts = []
    for units in CROWDS:
        wall = statistics.median(step.wall for step in ours[units])
        spread = f"{min(step.wall for step in ours[units]):.3g} to {max(step.wall for step in ours[units]):.3g}"
        rounds = measured(ours[units], theirs[units]) if anchor else []
        if rounds:
            mine, other = zip(*rounds)
            left = CROWD_ROUNDS - len(rounds)
            left_out = f" ({left} of {CROWD_ROUNDS} rounds left out)" if left else ""
            beside = (f", anchor {statistics.median(step.wall for step in other):.3g}, "
                      f"{ratios(mine, other, lambda step: step.wall)} of it; on the processor "
                      f"{statistics.median(step.processor for step in mine):.3g} against "
                      f"{statistics.median(step.processor for step in other):.3g}, "
                      f"{ratios(mine, other, lambda step: step.processor)}{left_out}")
        elif anchor:
            beside = ", anchor not measured: in every round its run to the start took longer than the one to the end"
        else:
            beside = f", anchor {ANCHOR_MEASURED[units]:.3g}, {wall / ANCHOR_MEASURED[units]:.2f} of it"
        parts.append(f"{units}: {wall:.3g} ms over {ours[units][0].measured} steps ({spread}){beside}")
    source = ("the anchor beside it, over the same steps" if anchor
              else f"the anchor as measured on {ANCHOR_MEASURED['when']}")
    settling = ", ".join(f"{ours[units][0].settling} at {units:,}" for units in CROWDS)
    how = f"the first steps skipped, which settle the crowd ({settling} units); {source}"
    return "; ".join(parts), statistics.median(step.wall for step in ours[200]), how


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


def rows(build, with_builds, anchor, core):
    # The battles run in processes of their own, so that their memory is theirs alone; the battle step runs apart,
    # on one core, beside the anchor.
    results = benchmarks(build, "-HundredBattles|BattleStep")
    for drawn in (0, 1):
        results |= benchmarks(build, f"HundredBattles/battles:100/drawn:{drawn}")
    crowds, step_200, anchor_source = crowd_table(build, anchor, core)
    sprites = bench(results, "TwoLayersAnd2000Sprites/rasterised:1")
    lobby = bench(results, "LobbyFrame/rasterised:1")
    battle = bench(results, "BusyBattleFrame/rasterised:1")
    lobby_own = bench(results, "LobbyFrame/rasterised:0")
    battle_own = bench(results, "BusyBattleFrame/rasterised:0")
    screens = bench(results, "OpenEveryScreen")
    save = bench(results, "SaveLateGamePlayerWithCommit")
    save_and_copy = bench(results, "SaveAndCopyLateGamePlayerWithCommit")
    battles = bench(results, "HundredBattles/battles:100/drawn:0")
    drawn_battles = bench(results, "HundredBattles/battles:100/drawn:1")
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
        ("battle step, 200 units, 300 bullets", "0.8 ms", f"{step_200:.3f} ms", "BattleStep/200, wall time on one core"),
        ("battle step as the crowd grows, 1.5 bullets a unit", "no slower than the anchor at 800 and 1,600", crowds,
         f"BattleStep, wall ms on one core, median of {CROWD_ROUNDS} rounds and spread; {anchor_source}"),
        ("opening any screen", "8 ms",
         f"slowest {screens['slowest ms']:.1f} ms, median {screens['median ms']:.1f} ms "
         f"of {screens['screens']:.0f} screens; processor time of all threads: slowest "
         f"{screens['slowest processor ms']:.1f}, median {screens['median processor ms']:.1f}; "
         f"the game's own thread: slowest {screens['slowest own thread ms']:.1f}, "
         f"median {screens['median own thread ms']:.1f}",
         "show, one frame and its first rasterising over the lobby; slowest ten below"),
        ("saving a late-game player, with commit", "1 ms", f"{save['real_time']:.2f} ms on the clock, {save['cpu_time']:.2f} ms processor ({save['KB']:.0f} KB); "
         f"with the older copy that a frame makes once a minute, {save_and_copy['real_time']:.2f} ms, {save_and_copy['cpu_time']:.2f} ms",
         "wall time"),
        ("a battle in the driver", "100x real time", f"{battles['times real time']:.0f}x",
         f"stage 10 played 100 times, {battles['battle s']:.0f} s of game each"),
        ("resident memory; growth over 100 battles", "300 MB; none",
         f"{battles['MB after 1']:.1f} MB after 1, {battles['MB after 10']:.1f} after 10, "
         f"{battles['MB after 100']:.1f} after 100; objects {battles['objects after 1']:.0f}, "
         f"{battles['objects after 10']:.0f}, {battles['objects after 100']:.0f}",
         "/proc/self/statm and live objects, back in the lobby, in a process of their own"),
        ("the same with a frame drawn in each battle", "300 MB; none",
         f"{drawn_battles['MB after 1']:.1f} MB after 1, {drawn_battles['MB after 10']:.1f} after 10, "
         f"{drawn_battles['MB after 100']:.1f} after 100; objects {drawn_battles['objects after 1']:.0f}, "
         f"{drawn_battles['objects after 10']:.0f}, {drawn_battles['objects after 100']:.0f}",
         "one frame rasterised as each battle starts, as a player's screen would be"),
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
    parser.add_argument("--anchor", type=Path, help="the crowd's anchor program, to measure beside the battle step")
    parser.add_argument("--core", type=int, default=os.cpu_count() - 1, help="the core for the battle step")
    arguments = parser.parse_args()

    anchor = arguments.anchor.resolve() if arguments.anchor else None
    table, slowest = rows(arguments.build.resolve(), arguments.builds, anchor, arguments.core)
    print(f"Load: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores\n")
    print("| what | budget | measured | how |\n|---|---|---|---|")
    for row in table:
        print("| " + " | ".join(row) + " |")
    print(f"\nScreens, {slowest}")


if __name__ == "__main__":
    main()
