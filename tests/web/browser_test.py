#!/usr/bin/env python3
"""The site in a real browser: Debian's chromium, headless with touch emulation, driven by
selenium against the served build-web/site/.

  browser_test.py --site DIR --minigames PROGRAM [--only BUILD ...]

Checks that the hub opens and a tap on a card opens its game, that the browser's Back
returns to the hub; that every game opens from its card, its start control takes the tap,
and a few seconds of scripted taps and drags play with no console error; that each
game's screenshot after that script matches the desktop program's headless screenshot of
the same script and seed; and that a best score survives a reload and shows on the
game-over card."""
import argparse
import base64
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from png_pixels import difference  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

# Each game's start: the controls a player taps to begin a round, in order.
GAMES = {
    "balls": ["PlayButton"], "bottle": ["StartButton"], "chaser": ["StartButton"],
    "colorswitch": ["StartButton"], "crate": ["StartButton"], "dodger": ["PlayButton", "GoButton"],
    "flight": ["StartButton", "GotItButton"], "flight11": ["StartButton", "GotItButton"],
    "flip": ["StartButton"], "pins": ["StartButton"], "plate": ["StartButton"], "rider": ["StartButton"],
    "road": ["PlayButton"], "stack": ["PlayButton"], "turret": ["StartButton"], "words": ["PlayButton"],
}
SHOT_AT, LAST_FRAME, SHOT_WIDTH = 4.5, 300, 360
# Per channel; the browser and the desktop draw with the same software renderer, so only
# text antialiasing and float rounding may differ.
TOLERANCE, MAX_OFF_SHARE = 24, 0.01

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def play_script(build):
    """From the hub: its card, its start, then taps and drags for a few seconds."""
    lines = ["f20 click " + build]
    for i, control in enumerate(GAMES[build]):
        lines.append("f%d click %s" % (100 + 20 * i, control))
    lines += ["f150 tap 360 700", "f170 down 200 900", "f180 move 400 900", "f190 move 600 900", "f200 up",
              "f220 tap 360 500", "f240 tap 520 1000", "f260 tap 200 640"]
    return "\n".join(lines) + "\n"


def serve(site, scripts):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def translate_path(self, path):
            if path.startswith("/test-scripts/"):
                return os.path.join(scripts, os.path.basename(path.split("?")[0]))
            return super().translate_path(path)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(block_storage=False):
    o = Options()
    if block_storage:
        # Site data refused, as a browser set to keep none does.
        o.add_experimental_option("prefs", {"profile.default_content_setting_values.cookies": 2})
    o.binary_location = os.environ.get("CHROMIUM", "/usr/bin/chromium")
    for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--autoplay-policy=no-user-gesture-required", "--window-size=420,800"]:
        o.add_argument(a)
    o.add_experimental_option("mobileEmulation", {"deviceMetrics": {"width": 405, "height": 720, "pixelRatio": 1.0,
                                                                     "touch": True}})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")), options=o)


def wait_for(driver, script, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.1)
    return None


def console_errors(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


def state(driver, expr):
    return driver.execute_script("return window.minigames && (" + expr + ");")


def run_scripted(driver, base, name, ends="&at=%s&frames=%d" % (SHOT_AT, LAST_FRAME), extra=""):
    driver.get("%s/?script=/test-scripts/%s.txt&seed=1&ads=none&width=%d%s%s" % (base, name, SHOT_WIDTH, ends, extra))
    wait_for(driver, "return window.minigames && (window.minigames.ended !== null || window.minigames.failed)", 120)
    return {
        "failed": state(driver, "window.minigames.failed"),
        "ended": state(driver, "window.minigames.ended"),
        "shot": state(driver, "window.minigames.screenshot"),
        "events": state(driver, "window.minigames.events") or [],
        "scene": state(driver, "window.minigames.sceneText()") or "",
        "console": console_errors(driver),
    }


def native_shot(program, script_file, out, data_dir):
    subprocess.run([program, "--headless", "--script", script_file, "--seed", "1", "--ads", "none",
                    "--screenshot", out, "--at", str(SHOT_AT), "--frames", str(LAST_FRAME),
                    "--screenshot-width", str(SHOT_WIDTH), "--data-dir", data_dir],
                   check=True, stdout=subprocess.DEVNULL)
    with open(out, "rb") as f:
        return f.read()


def hub_and_back(driver, base):
    driver.get(base + "/")
    opened = wait_for(driver, "return window.minigames && window.minigames.firstFrameAt !== null && "
                              "window.minigames.scenes.indexOf('Hub 0') >= 0", 60)
    check(bool(opened) and not state(driver, "window.minigames.failed"), "the hub opens")
    # A real tap (touch events through the browser) on the first card, Ball Catcher.
    rect = driver.execute_script("var r = document.getElementById('canvas').getBoundingClientRect();"
                                 "return [r.left, r.top, r.width, r.height];")
    x, y = rect[0] + rect[2] * 190 / 720.0, rect[1] + rect[3] * 470 / 1280.0
    point = [{"x": x, "y": y, "id": 1}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    time.sleep(0.1)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    game = wait_for(driver, "var s = window.minigames.scenes; return s.length > 1 && s[s.length - 1];", 20)
    check(bool(game) and not str(game).startswith("Hub"), "a tap on the first card opens its game (%s)" % game)
    driver.back()
    back = wait_for(driver, "var s = window.minigames.scenes; return s.length > 2 && s[s.length - 1] === 'Hub 0';", 20)
    check(bool(back), "the browser's Back returns from the game to the hub")
    check(not console_errors(driver), "no console error in the hub and back")


def every_game(driver, base, program, scripts, builds, tmp):
    for build in builds:
        path = os.path.join(scripts, build + ".txt")
        with open(path, "w") as f:
            f.write(play_script(build))
        r = run_scripted(driver, base, build)
        if not check(not r["failed"] and r["ended"] == 0, "%s: the scripted page runs to its end (%s)" % (
                build, r["failed"] or r["ended"])):
            continue
        scenes = [t for k, t in r["events"] if k == "scene"]
        check(len(scenes) >= 2 and scenes[0] == "Hub 0" and not scenes[1].startswith("Hub"),
              "%s: opens from its card (%s)" % (build, " -> ".join(scenes)))
        errors = [t for k, t in r["events"] if k == "error"]
        check(not errors, "%s: its start controls take the taps, every command is done (%s)" % (build, errors))
        starts = [line for line in r["scene"].splitlines() if line.split("\t")[0].endswith("/" + GAMES[build][0])]
        check(not starts, "%s: the start control is gone after its tap (%s)" % (build, starts))
        check(not r["console"], "%s: no console error (%s)" % (build, r["console"][:3]))
        if not r["shot"]:
            check(False, "%s: the page took its screenshot" % build)
            continue
        web = base64.b64decode(r["shot"])
        with open(os.path.join(tmp, build + "-web.png"), "wb") as f:
            f.write(web)
        native = native_shot(program, path, os.path.join(tmp, build + "-native.png"),
                             tempfile.mkdtemp(dir=tmp))
        share, size = difference(web, native, TOLERANCE)
        check(share <= MAX_OFF_SHARE, "%s: the screenshot matches the desktop's (%.2f%% of pixels off, %s)" % (
            build, share * 100, size))


def best_survives_reload(driver, base, scripts):
    """Pins on the page's own store: a round scored, the page reloaded, a worse round."""
    def write(name, shots, every):
        lines = ["f20 click pins", "f100 click StartButton"]
        lines += ["f%d click ShootButton" % (130 + i * every) for i in range(shots)]
        with open(os.path.join(scripts, name + ".txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
    write("best-first", 12, 27)
    write("best-second", 2, 2)

    def card(scene, name):
        for line in scene.splitlines():
            parts = line.split("\t")
            if parts[0] == "Canvas/GameOver/Card/" + name and len(parts) > 2:
                return parts[2]
        return None
    # No screenshot; each run ends a second after its script.
    first = run_scripted(driver, base, "best-first", "", "&store=page")
    best = card(first["scene"], "Best")
    check(best is not None and best != "Best 0", "pins: the first round ends on the card with a best (%s)" % best)
    # What the database holds, read by a fresh page load.
    second = run_scripted(driver, base, "best-second", "", "&store=page")
    score, best_after = card(second["scene"], "Score"), card(second["scene"], "Best")
    check(score is not None and best_after == best and score != best.replace("Best", "Score"),
          "pins: after a reload a worse round (%s) shows the stored best (%s, before %s)" % (score, best_after, best))


def two_tabs_keep_the_best(driver, base, scripts):
    """Two windows on one store: the one that loaded before the other's best was saved
    plays a worse round after it; the stored best is not lowered."""
    with open(os.path.join(scripts, "late-worse.txt"), "w") as f:
        f.write("f20 click pins\nf700 click StartButton\nf730 click ShootButton\nf732 click ShootButton\n")
    with open(os.path.join(scripts, "early-better.txt"), "w") as f:
        f.write("f20 click pins\nf100 click StartButton\n" +
                "".join("f%d click ShootButton\n" % (130 + i * 27) for i in range(12)))
    url = "%s/?script=/test-scripts/%s.txt&seed=1&ads=none&store=page"
    first = driver.current_window_handle
    driver.get(url % (base, "late-worse"))
    started = wait_for(driver, "return window.minigames && window.minigames.firstFrameAt !== null", 60)
    driver.switch_to.new_window("window")
    driver.get(url % (base, "early-better"))
    wait_for(driver, "return window.minigames && window.minigames.ended !== null", 120)
    better = state(driver, "window.minigames.sceneText()") or ""
    driver.switch_to.window(first)
    wait_for(driver, "return window.minigames && window.minigames.ended !== null", 120)
    worse = state(driver, "window.minigames.sceneText()") or ""

    def best_line(scene):
        return [line.split("\t")[-1] for line in scene.splitlines()
                if line.startswith("Canvas/GameOver/Card/Best\t")]
    check(bool(started) and best_line(better) == ["Best 8"] and best_line(worse) == ["Best 8"],
          "two windows: the late window's worse round shows the other window's best (%s, %s)" % (
              best_line(better), best_line(worse)))
    driver.get("%s/?script=/test-scripts/best-second.txt&seed=1&ads=none&store=page" % base)
    wait_for(driver, "return window.minigames && window.minigames.ended !== null", 120)
    check(best_line(state(driver, "window.minigames.sceneText()") or "") == ["Best 8"],
          "two windows: the best stays 8 after both closed")


def failures_are_said(base):
    """A browser that cannot run the games gets a sentence saying why."""
    cases = [("storage refused", True, None, "storage"),
             ("no WebAssembly", False, "delete window.WebAssembly;", "WebAssembly"),
             ("no canvas", False, "HTMLCanvasElement.prototype.getContext = function () { return null; };", "draw")]
    for what, block_storage, before, word in cases:
        driver = browser(block_storage=block_storage)
        try:
            if before:
                # The browser made to lack it before the page's own script runs.
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before})
            driver.get(base + "/")
            words = wait_for(driver, "return window.minigames && window.minigames.failed", 30)
            shown = driver.execute_script("return !document.getElementById('failure').hidden && "
                                          "document.getElementById('failure').innerText")
            check(bool(words) and word in str(shown), "%s: the page says so in words (%s)" % (what, shown))
        finally:
            driver.quit()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--minigames", required=True)
    ap.add_argument("--only", nargs="*")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, "minigames.wasm")):
        print("FAIL: no site in %s (scripts/build-web)" % a.site)
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        scripts = os.path.join(tmp, "scripts")
        os.mkdir(scripts)
        server = serve(os.path.abspath(a.site), scripts)
        base = "http://127.0.0.1:%d" % server.server_address[1]
        driver = browser()
        try:
            hub_and_back(driver, base)
            every_game(driver, base, a.minigames, scripts, a.only or sorted(GAMES), tmp)
            best_survives_reload(driver, base, scripts)
            # A fresh profile: the store starts empty again.
            driver.quit()
            driver = browser()
            two_tabs_keep_the_best(driver, base, scripts)
            failures_are_said(base)
        finally:
            driver.quit()
            server.shutdown()
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
