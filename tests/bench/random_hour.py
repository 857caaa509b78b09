#!/usr/bin/env python3
"""A simulated hour of every build, headless, under seeded random input: taps, holds and
drags anywhere on the screen, a new one every fraction of a second, so that menus are
left, games played, lost and restarted as a restless player would. A tap on a game's
own Exit ends its run: the hour goes on in a new run with the next seed until an hour
of frames has been played. Prints, for each build, the wall time of the hour, its worst
and 99th-percentile frame, its peak memory, and the peak memory of one process left
idle for the hour and for a minute (memory must not grow with the length of a run), and
the idle hour's worst frame: frames with nothing to do, so what the machine itself adds.

  tests/bench/random_hour.py [--exe build/app/minigames] [--assets DIR] [--runs 3] [--seed-per-hour]
                             [--slowest] [BUILD ...]

Each run is pinned to a core of its own (runs of several builds go side by side); the
worst frame shown is the worst of the runs, the wall time their median.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT = 720, 1280


def script(seconds, seed=11):
    rnd = random.Random(seed)
    lines = []
    t = 0.5
    point = lambda: (rnd.randint(10, WIDTH - 10), rnd.randint(10, HEIGHT - 10))
    while t < seconds - 3:
        kind = rnd.random()
        x, y = point()
        if kind < 0.5:
            lines.append("%.2f tap %d %d" % (t, x, y))
            t += 0.05
        elif kind < 0.75:
            lines.append("%.2f down %d %d" % (t, x, y))
            t += rnd.uniform(0.2, 1.5)
            lines.append("%.2f up" % t)
        else:
            lines.append("%.2f down %d %d" % (t, x, y))
            for _ in range(5):
                t += 0.1
                x = min(WIDTH - 1, max(0, x + rnd.randint(-120, 120)))
                y = min(HEIGHT - 1, max(0, y + rnd.randint(-120, 120)))
                lines.append("%.2f move %d %d" % (t, x, y))
            t += 0.1
            lines.append("%.2f up" % t)
        t += rnd.uniform(0.2, 1.0)
    return "\n".join(lines) + "\n"


def run(exe, assets, build, seconds, cpu=None, seed=11, idle=False):
    work = tempfile.mkdtemp(prefix="minigames-random-hour-")
    try:
        path = os.path.join(work, "script.txt")
        with open(path, "w") as f:
            f.write("%.2f tap 1 1\n" % (seconds - 1) if idle else script(seconds, seed))
        cmd = [exe, "--build", build, "--headless", "--ads", "none", "--data-dir", os.path.join(work, "data"),
               "--script", path, "--seconds", str(seconds), "--stats"]
        if assets:
            cmd += ["--assets", assets]
        cmd = ["/usr/bin/time", "-f", "peak %M"] + cmd
        if cpu is not None and shutil.which("taskset"):
            cmd = ["taskset", "-c", str(cpu)] + cmd
        t0 = time.perf_counter()
        out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        wall = time.perf_counter() - t0
        stats = "\n".join(l for l in out.stdout.splitlines() if "\tstats\t" in l)
        frames = re.search(r"frames (\d+)", stats)
        worst = re.search(r"worst ([0-9.]+) ms", stats)
        p99 = re.search(r"99th percentile ([0-9.]+) ms", stats)
        slowest = re.search(r"slowest frames: (.*)", stats)
        peak = re.search(r"peak (\d+)", out.stderr)
        return {
            "exit": out.returncode,
            "frames": int(frames.group(1)) if frames else 0,
            "wall_s": wall,
            "worst_ms": float(worst.group(1)) if worst else float("nan"),
            "p99_ms": float(p99.group(1)) if p99 else float("nan"),
            "peak_mb": int(peak.group(1)) / 1024 if peak else float("nan"),
            "slowest": slowest.group(1) if slowest else "",
        }
    finally:
        shutil.rmtree(work, ignore_errors=True)


def played(exe, assets, build, seconds, cpu, run_index):
    """An hour of play in as many runs as Exit taps make it; worst frame and peak of all."""
    left = seconds * 60
    seed = 11 + 1000 * run_index
    parts = []
    while left > 0 and len(parts) < 500:
        r = run(exe, assets, build, left / 60.0, cpu, seed)
        parts.append(r)
        seed += 1
        if r["frames"] <= 0 or r["exit"] != 0:
            break
        left -= r["frames"]
    worst = max(parts, key=lambda p: p["worst_ms"])
    return {
        "exit": max(p["exit"] for p in parts),
        "runs": len(parts),
        "wall_s": sum(p["wall_s"] for p in parts),
        "worst_ms": max(p["worst_ms"] for p in parts),
        "p99_ms": max(p["p99_ms"] for p in parts),
        "peak_mb": max(p["peak_mb"] for p in parts),
        # The run that held the worst frame: which of its runs, its slowest frames.
        "slowest": "run %d: %s" % (parts.index(worst) + 1, worst["slowest"]),
    }


def run_all(exe, assets, builds, runs=3, seconds=3600, workers=6, same_seed=False):
    """Every build's played hours, and its idle hour and minute, side by side."""
    cpus = sorted(os.sched_getaffinity(0))
    workers = max(1, min(workers, len(cpus)))
    jobs = [(b, "hour", i) for b in builds for i in range(runs)] + [(b, "idle", 0) for b in builds] + \
        [(b, "minute", 0) for b in builds]
    results = {}
    free = list(cpus[-workers:])
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        import threading
        lock = threading.Lock()

        def one(job):
            with lock:
                cpu = free.pop()
            try:
                build, kind, i = job
                if kind == "hour":
                    return job, played(exe, assets, build, seconds, cpu, 0 if same_seed else i)
                return job, run(exe, assets, build, seconds if kind == "idle" else 60, cpu, idle=True)
            finally:
                with lock:
                    free.append(cpu)

        for (build, kind, _), r in pool.map(one, jobs):
            results.setdefault(build, {"hour": [], "idle": [], "minute": []})[kind].append(r)
    out = {}
    for build, rs in results.items():
        hours = rs["hour"]
        out[build] = {
            "exit": max(r["exit"] for r in hours),
            "runs": max(r["runs"] for r in hours),
            "wall_s": statistics.median(r["wall_s"] for r in hours),
            "worst_ms": max(r["worst_ms"] for r in hours),
            "p99_ms": max(r["p99_ms"] for r in hours),
            "peak_mb": max(r["peak_mb"] for r in hours),
            "idle_hour_peak_mb": rs["idle"][0]["peak_mb"],
            "idle_minute_peak_mb": rs["minute"][0]["peak_mb"],
            # An hour of frames with nothing to do: its worst is the machine's, not the game's.
            "idle_worst_ms": rs["idle"][0]["worst_ms"],
            "slowest": [r["slowest"] for r in hours],
        }
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "app", "minigames"))
    ap.add_argument("--assets", default="")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--seed-per-hour", action="store_true",
                    help="every hour of a build plays the same input, so a slow frame seen in each at the same "
                         "game frame is the game's, not the machine's")
    ap.add_argument("--slowest", action="store_true",
                    help="after the table, each hour's slowest frames with where their time went")
    ap.add_argument("builds", nargs="*")
    a = ap.parse_args()
    names = a.builds or sorted(f[:-5] for f in os.listdir(os.path.join(a.assets or ROOT, "builds")) if f.endswith(".json"))
    results = run_all(a.exe, a.assets, names, a.runs, int(a.minutes * 60), same_seed=a.seed_per_hour)
    print("| build | wall | runs | worst frame | 99th percentile | peak memory | idle hour | idle minute | idle worst frame |")
    print("|---|---|---|---|---|---|---|---|---|")
    for b in names:
        r = results[b]
        print(f"| {b} | {r['wall_s']:.2f} s | {r['runs']} | {r['worst_ms']:.2f} ms | {r['p99_ms']:.2f} ms | "
              f"{r['peak_mb']:.1f} MB | {r['idle_hour_peak_mb']:.1f} MB | {r['idle_minute_peak_mb']:.1f} MB | "
              f"{r['idle_worst_ms']:.2f} ms |"
              + ("" if r["exit"] == 0 else f" exit {r['exit']}"))
    if a.slowest:
        print()
        for b in names:
            for i, line in enumerate(results[b]["slowest"]):
                print(f"{b} hour {i + 1}, {line}")


if __name__ == "__main__":
    main()
