#!/usr/bin/env python3
"""A simulated hour of play of the word puzzle and of the ball game, headless, on a real
settings store: the kernel time the whole process spent and its worst frame.

  tests/bench/store_hour.py [--exe build/app/minigames] [--assets DIR] [--minutes 60]

The word puzzle solves its seven words over and over (the solving script, repeated, with
a restart after the last word); the ball game moves its catcher every second and a half
to a new place and presses Next and Again as their panels come up. Both write the store
as they play (levels, coins, the best), and the word puzzle reads it every frame.
"""
import argparse
import os
import random
import re
import resource
import shutil
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOLVE = os.path.join(ROOT, "tests", "game", "words", "solve_all_levels.txt")
WORDS_CYCLE = 40.0  # seconds: the solving script takes 32 s


def words_script(minutes):
    lines = []
    with open(SOLVE) as f:
        steps = [l.split(None, 1) for l in f if l.strip() and not l.startswith("#")]
    cycles = int(minutes * 60 // WORDS_CYCLE)
    for k in range(cycles):
        base = k * WORDS_CYCLE
        lines += [f"{base + float(at):.2f} {command.strip()}" for at, command in steps]
        lines.append(f"{base + 34:.2f} click @Restart")
    return "\n".join(lines) + "\n"


def balls_script(minutes, seed=7):
    rnd = random.Random(seed)
    lines = ["0.5 click @Play"]
    end = minutes * 60
    for step in range(int((end - 1) / 1.5)):
        t = 1.0 + step * 1.5
        lines.append(f"{t:.2f} slide Controller {rnd.uniform(-2.2, 2.2):.2f}")
        if step % 6 == 5:
            # An interstitial may be up over the panel: its close control first.
            lines.append(f"{t + 0.1:.2f} tap 660 70")
            lines.append(f"{t + 0.2:.2f} click @Next")
            lines.append(f"{t + 0.3:.2f} click @Again")
    return "\n".join(lines) + "\n"


def run(exe, assets, build, script, minutes):
    work = tempfile.mkdtemp(prefix="minigames-store-hour-")
    try:
        path = os.path.join(work, "script.txt")
        with open(path, "w") as f:
            f.write(script)
        cmd = [exe, "--build", build, "--headless", "--ads", "instant", "--data-dir", os.path.join(work, "data"),
               "--script", path, "--seconds", str(minutes * 60), "--stats"]
        if assets:
            cmd += ["--assets", assets]
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        out = subprocess.run(cmd, capture_output=True, text=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        worst = re.search(r"worst ([0-9.]+) ms", out.stdout)
        p99 = re.search(r"99th percentile ([0-9.]+) ms", out.stdout)
        return {
            "build": build,
            "exit": out.returncode,
            "kernel_s": after.ru_stime - before.ru_stime,
            "user_s": after.ru_utime - before.ru_utime,
            "worst_ms": float(worst.group(1)) if worst else float("nan"),
            "p99_ms": float(p99.group(1)) if p99 else float("nan"),
            "store_lines": out.stdout.count("\terror\tsettings store"),
        }
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "app", "minigames"))
    ap.add_argument("--assets", default="")
    ap.add_argument("--minutes", type=float, default=60)
    a = ap.parse_args()
    print("| simulated hour | kernel time | user time | 99th percentile frame | worst frame |")
    print("|---|---|---|---|---|")
    for build, script in (("words", words_script(a.minutes)), ("balls", balls_script(a.minutes))):
        r = run(a.exe, a.assets, build, script, a.minutes)
        print(f"| {build} | {r['kernel_s']:.2f} s | {r['user_s']:.2f} s | {r['p99_ms']:.3f} ms | "
              f"{r['worst_ms']:.2f} ms |" + ("" if r["exit"] == 0 else f" exit {r['exit']}"))


if __name__ == "__main__":
    main()
