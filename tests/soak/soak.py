#!/usr/bin/env python3
"""Random-input soak of every build: each build runs headless (ideally a sanitizer build
of minigames) under a long random script of taps, drags and button presses.

A build runs four times on the same input, for a quarter, half, three quarters and all
of the time. It passes when every run exits 0 with no sanitizer report, and neither its live
objects nor its peak memory keep growing: a leak grows at every checkpoint, while a game
whose objects live for a while (road pieces that go 30 s after they are laid) only swings
with what it is doing when the run ends.

  soak.py MINIGAMES ASSETS [--minutes M] [--seed S] [--builds a,b]
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

SCREEN_W, SCREEN_H = 720, 1280
CHECKPOINTS = (0.25, 0.5, 0.75, 1.0)
# Growth is a step from one checkpoint to the next beyond this much.
OBJECT_STEP_SLACK, OBJECT_STEP_FACTOR = 20, 1.1
# Flat memory: the last run may peak a little above the first, not far above it.
MEMORY_SLACK_KB, MEMORY_FACTOR = 160 * 1024, 1.3


def random_script(seconds, rng):
    """Lines 'AT COMMAND ARGS' up to `seconds`: what a restless player would do."""
    lines, t = [], 0.3
    while t < seconds:
        kind = rng.random()
        x, y = rng.uniform(0, SCREEN_W), rng.uniform(0, SCREEN_H)
        if kind < 0.6:
            lines.append(f"{t:.3f} tap {x:.0f} {y:.0f}")
        elif kind < 0.75:
            # A drag: down, a few moves, up.
            lines.append(f"{t:.3f} down {x:.0f} {y:.0f}")
            for _ in range(rng.randint(1, 4)):
                t += rng.uniform(0.02, 0.2)
                lines.append(f"{t:.3f} move {rng.uniform(0, SCREEN_W):.0f} {rng.uniform(0, SCREEN_H):.0f}")
            t += rng.uniform(0.02, 0.2)
            lines.append(f"{t:.3f} up")
        elif kind < 0.85:
            button = rng.choice(["Fire1", "Jump"])
            lines.append(f"{t:.3f} press {button}")
            t += rng.uniform(0.02, 0.5)
            lines.append(f"{t:.3f} release {button}")
        else:
            # Where an interstitial's close control sits, so ads do not hold the run up.
            lines.append(f"{t:.3f} tap 660 70")
        t += rng.uniform(0.03, 1.2)
    return "\n".join(lines) + "\n"


def run(minigames, assets, build, seconds, script, data_dir, seed, tmp):
    """Runs once; returns (exit code, output, errors, live objects at the end, peak RSS in kB)."""
    env = dict(os.environ)
    # A small quarantine, so freed memory held back by AddressSanitizer does not read as
    # growth (leaks are still reported at exit).
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1") + ":quarantine_size_mb=16"
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    out_path, err_path = os.path.join(tmp, "out"), os.path.join(tmp, "err")
    with open(out_path, "w") as out_file, open(err_path, "w") as err_file:
        proc = subprocess.Popen(
            [minigames, "--assets", assets, "--build", build, "--headless", "--seconds", f"{seconds:g}",
             "--script", script, "--seed", str(seed), "--data-dir", data_dir, "--dump-scene", "--ads", "instant"],
            stdout=out_file, stderr=err_file, env=env)
        # wait4 gives this child's own peak memory.
        _, status, usage = os.wait4(proc.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    with open(out_path, errors="replace") as f:
        out = f.read()
    with open(err_path, errors="replace") as f:
        err = f.read()
    objects = sum(1 for line in out.splitlines() if "\tobject\t" in line)
    return code, out, err, objects, usage.ru_maxrss


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("minigames")
    ap.add_argument("assets")
    ap.add_argument("--minutes", type=float, default=10.0, help="simulated minutes per build (default 10)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--builds", default="", help="comma-separated build names (default: every build)")
    args = ap.parse_args()

    builds = [b for b in args.builds.split(",") if b] or sorted(
        f[:-5] for f in os.listdir(os.path.join(args.assets, "builds")) if f.endswith(".json"))
    seconds = args.minutes * 60
    failures = 0
    with tempfile.TemporaryDirectory(prefix="minigames-soak-") as tmp:
        for i, build in enumerate(builds):
            rng = random.Random(args.seed * 1000 + i)
            script = os.path.join(tmp, f"{build}.txt")
            with open(script, "w") as f:
                f.write(random_script(seconds, rng))
            results = []
            for share in CHECKPOINTS:
                data_dir = os.path.join(tmp, f"{build}-{share:.2f}")
                results.append(run(args.minigames, args.assets, build, seconds * share, script, data_dir,
                                   args.seed, tmp))
            problems = []
            for (code, out, err, _, _), share in zip(results, CHECKPOINTS):
                if code != 0:
                    problems.append(f"{share:.0%} run exited {code}: {err.strip()[-2000:]}")
                report = re.search(r"(ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer).*", err)
                if report:
                    problems.append(f"{share:.0%} run: {report.group(0)}")
            objects = [r[3] for r in results]
            if all(b > a * OBJECT_STEP_FACTOR + OBJECT_STEP_SLACK for a, b in zip(objects, objects[1:])):
                problems.append(f"live objects grew at every checkpoint: {objects}")
            rss = [r[4] for r in results]
            # The hub opens whichever game the random taps hit, so its peak is that of the
            # biggest game visited so far and rightly rises with a longer run; its live
            # objects still show a leak.
            if build != "hub" and rss[-1] > rss[0] * MEMORY_FACTOR + MEMORY_SLACK_KB:
                problems.append(f"peak memory grew from {rss[0]} kB to {rss[-1]} kB")
            errors = sum(1 for line in results[-1][1].splitlines() if "\terror\t" in line)
            status = "ok" if not problems else "FAIL"
            print(f"soak {build}: {status}: {seconds:g} s simulated, live objects {objects} at the checkpoints, "
                  f"peak memory {[m // 1024 for m in rss]} MB, {errors} error lines", flush=True)
            for p in problems:
                print(f"  {p}", flush=True)
            failures += bool(problems)
    print(f"soak: {len(builds) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
