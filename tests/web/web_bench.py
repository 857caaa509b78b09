#!/usr/bin/env python3
"""What the browser build costs, in headless chromium on this machine:

  web_bench.py --site DIR [--seconds S] [--only BUILD ...]

the site's download gzip-compressed, the time from navigation to the hub's first frame
(median of five fresh loads), and per game over S seconds (default 20) of scripted play:
frames presented a second (requestAnimationFrame timestamps) and the 99th percentile of
the program's own work per frame. Prints a table; the limits are 6 MB, 1.5 s, 58 frames a
second and 8 ms."""
import argparse
import gzip
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402


def site_gzip_bytes(site):
    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def long_script(build, seconds):
    lines = ["f20 click " + build]
    for i, control in enumerate(bt.GAMES[build]):
        lines.append("f%d click %s" % (100 + 20 * i, control))
    xs = [200, 360, 520]
    for f in range(150, int(seconds * 60) + 140, 30):
        x = xs[(f // 30) % 3]
        lines.append("f%d tap %d %d" % (f, x, 700 if (f // 30) % 2 else 1000))
    return "\n".join(lines) + "\n"


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100.0 * (len(values) - 1))))] if values else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--only", nargs="*")
    a = ap.parse_args()
    rows = []
    size = site_gzip_bytes(a.site)
    rows.append(("site, gzip", "%.2f MB" % (size / 1e6), "<= 6 MB", size <= 6e6))
    with tempfile.TemporaryDirectory() as tmp:
        server = bt.serve(os.path.abspath(a.site), tmp)
        base = "http://127.0.0.1:%d" % server.server_address[1]
        loads = []
        for _ in range(5):
            driver = bt.browser()
            driver.get(base + "/")
            loads.append(bt.wait_for(driver, "return window.minigames && window.minigames.firstFrameAt", 60) or 1e9)
            driver.quit()
        load = sorted(loads)[2] / 1000.0
        rows.append(("load to the hub's first frame", "%.2f s" % load, "<= 1.5 s", load <= 1.5))
        driver = bt.browser()
        frames = int(a.seconds * 60) + 140
        for build in a.only or sorted(bt.GAMES):
            with open(os.path.join(tmp, build + ".txt"), "w") as f:
                f.write(long_script(build, a.seconds))
            driver.get("%s/?script=/test-scripts/%s.txt&seed=1&ads=none&frames=%d" % (base, build, frames))
            bt.wait_for(driver, "return window.minigames && (window.minigames.ended !== null || window.minigames.failed)",
                        a.seconds * 4 + 60)
            at = driver.execute_script("return window.minigames.frameAt") or []
            ms = driver.execute_script("return window.minigames.frameMs") or []
            # The played part only: from the start control's tap on.
            at, ms = at[120:], ms[120:]
            fps = (len(at) - 1) / ((at[-1] - at[0]) / 1000.0) if len(at) > 1 else 0
            p99 = percentile(ms, 99)
            rows.append((build + ": frames a second", "%.1f" % fps, ">= 58", fps >= 58))
            rows.append((build + ": wasm frame p99", "%.2f ms" % p99, "<= 8 ms", p99 <= 8))
        driver.quit()
        server.shutdown()
    print("| measure | value | limit | |\n|---|---|---|---|")
    for name, value, limit, ok in rows:
        print("| %s | %s | %s | %s |" % (name, value, limit, "ok" if ok else "OVER"))
    return 0 if all(r[3] for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
