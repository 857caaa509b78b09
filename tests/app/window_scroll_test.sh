#!/usr/bin/env bash
# The real window under Xvfb: the mouse wheel turned over the hub's grid through the X
# server scrolls it; the screen must then be what a headless run of the hub draws after
# the same three notches.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: xvfb-run and xdotool are needed (packages xvfb, xdotool)"; exit 0
fi

printf 'f5 wheel 360 700 -3\n' > "$tmp/wheel.txt"
"$bin" --build hub --headless --script "$tmp/wheel.txt" --frames 30 --screenshot "$tmp/headless.png" --at 0.4 \
  --data-dir "$tmp/d1" > /dev/null

cat > "$tmp/drive.sh" <<SH
set -e
"$bin" --data-dir "$tmp/d2" --screenshot "$tmp/window.png" --at 4 &
pid=\$!
for i in \$(seq 150); do win=\$(xdotool search --name Minigames 2>/dev/null | head -1) && [ -n "\$win" ] && break; sleep 0.1; done
[ -n "\$win" ] || { echo "no window"; kill \$pid; exit 1; }
sleep 1
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool mousemove --window "\$win" 360 700
sleep 0.3
for n in 1 2 3; do xdotool click --window "\$win" 5; sleep 0.1; done
# The screenshot comes --at seconds of the run in; a loaded machine may start late.
for i in \$(seq 200); do [ -f "$tmp/window.png" ] && break; sleep 0.1; done
sleep 0.2
kill -TERM \$pid 2>/dev/null || true
wait \$pid || true
SH
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 900x1400x24" bash "$tmp/drive.sh"
[ -f "$tmp/window.png" ] || { echo "FAIL: no screenshot from the window"; exit 1; }
cmp -s "$tmp/headless.png" "$tmp/window.png" || { cp "$tmp/window.png" /tmp/window-scroll-fail.png; echo "FAIL: after three wheel notches the window does not show the hub scrolled by them (its screen: /tmp/window-scroll-fail.png)"; exit 1; }
echo ok
