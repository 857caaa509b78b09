#!/usr/bin/env python3
"""Runs every benchmark of the engine and prints one table of what they found.

  tests/bench/run_benchmarks.py [--build-dir build] [--baseline OTHER_BUILD_DIR] [--window]

Rows: the scene-loaded physics workloads as engine time over raw Box2D / Bullet time
(both stepped alternately in one process), routine restarts as worst frame over median
frame, one software-rendered frame of every scene, and for every build the headless start
(whole process: start, one frame, exit) and its peak memory. With --baseline the same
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
    phys = gbench(build_dir, "bench_scene_physics") or {}
    for key, label in [("Pile2D", "1,000-box pile, engine / raw Box2D"),
                       ("Steer2D", "1,000 steering bodies, engine / raw Box2D"),
                       ("Cubes3D", "500 falling cubes, engine / raw Bullet")]:
        for name, b in phys.items():
            if name.startswith("BM_" + key):
                rows[label] = ("%.3fx" % b["ratio"], "%.0f / %.0f us" % (b["engine_us"], b["raw_us"]))
    return rows


def routine_rows(build_dir):
    rows = {}
    for name, b in (gbench(build_dir, "bench_routines") or {}).items():
        n = name.split("/")[1]
        drawn = ", each drawn" if name.startswith("BM_RoutineRestartDrawn") else ""
        rows["routine restart, %s objects%s: worst / median frame" % (n, drawn)] = (
            "%.1fx" % b["worst_over_median"], "%.2f / %.3f ms" % (b["worst_ms"], b["median_ms"]))
    return rows


def render_rows(build_dir):
    rows = {}
    for name, b in (gbench(build_dir, "bench_render") or {}).items():
        scene = name.split("/", 1)[1].replace("/manual_time", "")
        rows["software frame, %s" % scene] = ("%.2f ms" % b["real_time"], "")
    return rows


def start_rows(build_dir, build):
    exe = os.path.join(build_dir, "app", "minigames")
    wall, peak = timed([exe, "--build", build, "--headless", "--frames", "1", "--ads", "none",
                        "--data-dir", os.path.join(build_dir, "bench-data")])
    return {"headless start + 1 frame, %s (whole process)" % build: ("%.1f ms" % (wall * 1e3), "%.1f MB peak" % peak)}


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


def steps(build_dir, window, names):
    """The benchmarks as separate steps, so another build's can run between them."""
    out = [lambda: physics_rows(build_dir), lambda: routine_rows(build_dir), lambda: render_rows(build_dir)]
    out += [lambda b=b: start_rows(build_dir, b) for b in names]
    out.append(lambda: store_rows(build_dir))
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
    a = ap.parse_args()
    names = builds(a.build_dir)
    before = {} if a.baseline else None
    after = {}
    # With a baseline the two run in turn, benchmark by benchmark, so a change in the
    # machine's load reaches both columns alike.
    for i, step in enumerate(steps(a.build_dir, a.window, names)):
        if a.baseline:
            before.update(steps(a.baseline, False, names)[i]())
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
