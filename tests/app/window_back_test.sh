#!/usr/bin/env bash
# The real window under Xvfb: a game opened from the command line, then the back key
# (Escape) through the X server; the screen must then be the hub, the very picture a
# headless run of the hub draws.
source "$(dirname "$0")/../support/window_drive.sh" "$1"

"$bin" --build hub --headless --frames 30 --screenshot "$tmp/hub.png" --at 0.4 --data-dir "$tmp/d1" > /dev/null

drive <<SH
"$bin" --build pins --data-dir "$tmp/d2" --screenshot "$tmp/after.png" --at 3 &
pid=\$!
wait_for_window
sleep 1
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool key --window "\$win" Escape
wait_for_file "$tmp/after.png"
kill -TERM \$pid
wait \$pid
SH
[ -f "$tmp/after.png" ] || { echo "FAIL: no screenshot from the window"; exit 1; }
cmp -s "$tmp/hub.png" "$tmp/after.png" || { echo "FAIL: after Escape the window does not show the hub"; exit 1; }
echo ok
