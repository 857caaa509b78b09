#!/usr/bin/env bash
# The real window under Xvfb: the mouse wheel turned over the hub's grid through the X
# server scrolls it; the screen must then be what a headless run of the hub draws after
# the same three notches.
source "$(dirname "$0")/../support/window_drive.sh" "$1"

printf 'f5 wheel 360 700 -3\n' > "$tmp/wheel.txt"
"$bin" --build hub --headless --script "$tmp/wheel.txt" --frames 30 --screenshot "$tmp/headless.png" --at 0.4 \
  --data-dir "$tmp/d1" > /dev/null

drive <<SH
"$bin" --data-dir "$tmp/d2" --screenshot "$tmp/window.png" --at 4 &
pid=\$!
wait_for_window
sleep 1
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool mousemove --window "\$win" 360 700
sleep 0.3
for n in 1 2 3; do xdotool click --window "\$win" 5; sleep 0.1; done
wait_for_file "$tmp/window.png"
kill -TERM \$pid 2>/dev/null || true
wait \$pid || true
SH
[ -f "$tmp/window.png" ] || { echo "FAIL: no screenshot from the window"; exit 1; }
cmp -s "$tmp/headless.png" "$tmp/window.png" || { cp "$tmp/window.png" /tmp/window-scroll-fail.png; echo "FAIL: after three wheel notches the window does not show the hub scrolled by them (its screen: /tmp/window-scroll-fail.png)"; exit 1; }
echo ok
