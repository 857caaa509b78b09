#!/usr/bin/env python3
"""Runs every benchmark of the engine and prints one table of what they found.

  tests/bench/run_benchmarks.py [--build-dir build] [--baseline OTHER_BUILD_DIR] [--window]

Rows: the scene-loaded physics workloads as engine time over raw Box2D / Bullet time
(both stepped alternately in one process, the median of 5 runs), the flight game's
homing missiles as time a frame and as engine time over the same missiles in raw Box2D
(alike, the median of 5), routine restarts as the restart frame's extra cost per
routine ((worst - median) / N) and their worst frame, one software-rendered frame of
every scene, a scene loaded again (as a restart loads it), for every build the headless start (whole process: start, one frame, exit,
with a store already there; farm-bench's median where it is installed) and its peak
memory, and for every build one simulated hour of seeded random input (taps, holds,
drags) headless: its wall time, its worst frame (each run pinned to one core, the worst
of --hour-runs runs) and its peak memory, and the peak memory of an idle hour against an
idle minute's (random_hour.py). With --baseline the same
benchmarks of another build folder (an older checkout built alike) run in turn with the
current ones, benchmark by benchmark, so both columns come from the same machine in the
same run. With
--window every build also runs ten seconds in a window under Xvfb with --stats, for the
presented frames per second and the share of a core it used.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def gbench(build_dir, name, extra=()):
    exe = os.path.join(build_dir, "tests", "bench", name)
    if not os.path.exists(exe):
        return None
    out = subprocess.run([exe, "--benchmark_format=json", *extra], capture_output=True, text=True, check=True)
    if not out.stdout.strip():
        return {}  # the filter matched nothing (an older build without that benchmark)
    return {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}


def timed(cmd, runs=5):
    """Median wall seconds over whole-process runs, and the process's peak memory (MB)."""
    walls = []
    for _ in range(runs + 1):  # the first warms the file cache
        t0 = time.perf_counter()
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        walls.append(time.perf_counter() - t0)
    # A child's own peak: this script's memory, copied into the child before it runs the
    # program, would otherwise count as the program's.
    peak = float("nan")
    if shutil.which("time") or os.path.exists("/usr/bin/time"):
        out = subprocess.run(["/usr/bin/time", "-f", "peak %M", *cmd], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True).stderr
        for line in out.splitlines():
            if line.startswith("peak "):
                peak = int(line.split()[1]) / 1024
    return statistics.median(walls[1:]), peak


def source_of(build_dir):
    """The source tree a build folder was configured from (its builds/ are the ones it knows)."""
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
            for line in f:
                if line.startswith("CMAKE_HOME_DIRECTORY:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return ROOT


def builds(build_dir):
    folder = os.path.join(source_of(build_dir), "builds")
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))


def physics_rows(build_dir):
    rows = {}
    phys = gbench(build_dir, "bench_scene_physics", ["--benchmark_repetitions=5"]) or {}
    for key, label in [("Pile2D", "1,000-box pile, engine / raw Box2D"),
                       ("Steer2D", "1,000 steering bodies, engine / raw Box2D"),
                       ("Cubes3D", "500 falling cubes, engine / raw Bullet")]:
        for name, b in phys.items():
            if name.startswith("BM_" + key) and b.get("aggregate_name") == "median":
                rows[label] = ("%.3fx" % b["ratio"], "%.0f / %.0f us, median of 5" % (b["engine_us"], b["raw_us"]))
    return rows


def missile_rows(build_dir):
    rows = {}
    for name, b in (gbench(build_dir, "bench_flight", ["--benchmark_filter=BM_HomingMissilesDay/2000"]) or {}).items():
        rows["2,000 homing missiles (flight), a frame"] = ("%.2f ms" % b["real_time"], "")
    raw = gbench(build_dir, "bench_flight", ["--benchmark_filter=BM_HomingMissilesOverRaw/2000",
                                             "--benchmark_repetitions=5"]) or {}
    for name, b in raw.items():
        if b.get("aggregate_name") == "median":
            rows["2,000 homing missiles, engine / raw Box2D"] = (
                "%.3fx" % b["ratio"], "%.0f / %.0f us, median of 5" % (b["engine_us"], b["raw_us"]))
    return rows


def routine_rows(build_dir):
    rows = {}
    found = {}
    for name, b in (gbench(build_dir, "bench_routines") or {}).items():
        n = int(name.split("/")[1])
        drawn = ", each drawn" if name.startswith("BM_RoutineRestartDrawn") else ""
        per = (b["worst_ms"] - b["median_ms"]) * 1e6 / n  # ns a routine
        found.setdefault(drawn, {})[n] = per
        rows["routine restart, %d objects%s: (worst - median) / N" % (n, drawn)] = (
            "%.1f ns" % per, "worst %.2f ms, median %.3f ms" % (b["worst_ms"], b["median_ms"]))
    for drawn, per in found.items():
        if len(per) > 1 and min(per.values()) > 0:
            rows["routine restart%s: largest / smallest cost per routine, %d-%d" % (drawn, min(per), max(per))] = (
                "%.2fx" % (max(per.values()) / min(per.values())), "")
    return rows


def render_rows(build_dir):
    rows = {}
    for name, b in (gbench(build_dir, "bench_render") or {}).items():
        scene = name.split("/", 1)[1].replace("/manual_time", "")
        rows["software frame, %s" % scene] = ("%.2f ms" % b["real_time"], "")
    return rows


def scene_load_rows(build_dir):
    """A scene loaded again from its file, as a restart does at the end of a frame."""
    rows = {}
    for name, b in (gbench(build_dir, "bench_scenes", ["--benchmark_filter=SceneLoad"]) or {}).items():
        scene = name.split("/", 1)[1]
        rows["scene load, %s" % scene] = ("%.2f ms" % (b["real_time"] / 1e3), "a restart's load, in its frame")
    return rows


def farm_bench(cmd, runs=11):
    """farm-bench's median wall seconds of whole-process runs, or None without it."""
    if not shutil.which("farm-bench"):
        return None
    out = subprocess.run(["farm-bench", "-n", str(runs), "--", *cmd], capture_output=True, text=True).stdout
    for line in out.splitlines():
        words = line.split()
        if words[:3] == ["A", "wall", "s"] and len(words) >= 5:
            return float(words[4])
    return None


def start_rows(build_dir, build):
    exe = os.path.join(build_dir, "app", "minigames")
    cmd = [exe, "--build", build, "--headless", "--frames", "1", "--ads", "none",
           "--data-dir", os.path.join(build_dir, "bench-data")]
    wall, peak = timed(cmd)
    median = farm_bench(cmd)
    how = "farm-bench median" if median is not None else "median of 5"
    if median is not None:
        wall = median
    return {"headless start + 1 frame, %s (whole process)" % build: (
        "%.1f ms" % (wall * 1e3), "%s, %.1f MB peak" % (how, peak))}


def hour_rows(build_dir, names, runs):
    """One simulated hour of every build (random_hour.py), several runs side by side."""
    import random_hour
    exe = os.path.join(build_dir, "app", "minigames")
    results = random_hour.run_all(exe, source_of(build_dir), names, runs)
    rows = {}
    for build in names:
        r = results[build]
        rows["simulated hour, %s: wall time" % build] = (
            "%.2f s" % r["wall_s"], "in %d run(s) (Exit taps end one)%s" % (r["runs"], "" if r["exit"] == 0 else ", exit %s" % r["exit"]))
        rows["simulated hour, %s: worst frame" % build] = (
            "%.2f ms" % r["worst_ms"], "worst of %d, 99th percentile %.2f ms" % (runs, r["p99_ms"]))
        rows["simulated hour, %s: peak memory" % build] = ("%.1f MB" % r["peak_mb"], "")
        rows["idle hour, %s: worst frame" % build] = ("%.2f ms" % r["idle_worst_ms"], "the machine's own, nothing to do")
        rows["idle hour, %s: peak memory" % build] = (
            "%.1f MB" % r["idle_hour_peak_mb"], "%+.1f MB over an idle minute's" % (
                r["idle_hour_peak_mb"] - r["idle_minute_peak_mb"]))
    return rows


def store_rows(build_dir):
    """A simulated hour of the word puzzle and the ball game on a real store (store_hour.py)."""
    import store_hour
    exe = os.path.join(build_dir, "app", "minigames")
    rows = {}
    for build, script in (("words", store_hour.words_script(60)), ("balls", store_hour.balls_script(60))):
        r = store_hour.run(exe, source_of(build_dir), build, script, 60)
        rows["simulated hour, %s: kernel time" % build] = ("%.2f s" % r["kernel_s"], "")
        rows["simulated hour, %s: worst frame" % build] = ("%.2f ms" % r["worst_ms"], "")
    return rows


def window_rows(build_dir):
    rows = {}
    if shutil.which("xvfb-run"):
        exe = os.path.join(build_dir, "app", "minigames")
        for build in builds(build_dir):
            rows["window under Xvfb, %s" % build] = windowed(exe, build, build_dir)
    return rows


def steps(build_dir, window, names, hour_runs=3):
    """The benchmarks as separate steps, so another build's can run between them."""
    out = [lambda: physics_rows(build_dir), lambda: missile_rows(build_dir), lambda: routine_rows(build_dir),
           lambda: render_rows(build_dir), lambda: scene_load_rows(build_dir)]
    out += [lambda b=b: start_rows(build_dir, b) for b in names]
    out.append(lambda: store_rows(build_dir))
    out.append((lambda: hour_rows(build_dir, names, hour_runs)) if hour_runs > 0 else dict)
    out.append((lambda: window_rows(build_dir)) if window else dict)
    return out


def windowed(exe, build, build_dir, seconds=10):
    """The window's own --stats lines: presented frames per second and its CPU use."""
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1400x24", "timeout", "-s", "INT", str(seconds), exe,
           "--build", build, "--stats", "--ads", "none", "--data-dir", os.path.join(build_dir, "bench-data")]
    out = subprocess.run(cmd, capture_output=True, text=True).stderr
    shown = [l.split("stats:", 1)[1].strip() for l in out.splitlines()
             if l.startswith("stats:") and "presented" in l]
    if not shown:
        return ("no stats", "")
    # "presented F frames a second over T s, cpu C% of a core"
    words = shown[-1].replace(",", "").split()
    return ("%s fps" % words[1], "cpu %s of a core" % words[-4])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build-dir", default=os.path.join(ROOT, "build"))
    ap.add_argument("--baseline", help="another build folder, shown as the 'before' column")
    ap.add_argument("--window", action="store_true", help="also run every build in a window under Xvfb")
    ap.add_argument("--hour-runs", type=int, default=3,
                    help="runs of each build's simulated hour, the worst frame of them shown (0: none)")
    a = ap.parse_args()
    names = builds(a.build_dir)
    before = {} if a.baseline else None
    after = {}
    # With a baseline the two run in turn, benchmark by benchmark, so a change in the
    # machine's load reaches both columns alike.
    for i, step in enumerate(steps(a.build_dir, a.window, names, a.hour_runs)):
        if a.baseline:
            before.update(steps(a.baseline, False, names, a.hour_runs)[i]())
        after.update(step())
    labels = list(after) + [k for k in (before or {}) if k not in after]
    width = max(len(k) for k in labels)
    if before:
        print("%-*s  %-10s %-24s %-10s %s" % (width, "benchmark", "before", "", "after", ""))
    for k in labels:
        b = before.get(k, ("-", "")) if before else None
        n = after.get(k, ("-", ""))
        if before:
            print("%-*s  %-10s %-24s %-10s %s" % (width, k, b[0], b[1], n[0], n[1]))
        else:
            print("%-*s  %-10s %s" % (width, k, n[0], n[1]))


if __name__ == "__main__":
    sys.exit(main())
