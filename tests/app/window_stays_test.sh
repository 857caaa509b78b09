#!/usr/bin/env bash
# The real window under Xvfb keeps its size through a game that asks for a full screen
# (the road game asks for 720 x 1280 full screen as it opens) and back to the hub: the
# window's geometry before, during the game and after Escape is one and the same, and the
# hub after it is the very picture a headless run of the hub draws.
source "$(dirname "$0")/../support/window_drive.sh" "$1"

"$bin" --build hub --headless --frames 30 --screenshot "$tmp/hub.png" --at 0.4 --data-dir "$tmp/d1" > /dev/null

drive <<SH
"$bin" --build road --data-dir "$tmp/d2" --screenshot "$tmp/after.png" --at 3 &
pid=\$!
wait_for_window
xdotool getwindowgeometry "\$win" | tail -n +2 > "$tmp/before.txt"
sleep 1
xdotool getwindowgeometry "\$win" | tail -n +2 > "$tmp/during.txt"
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool key --window "\$win" Escape
wait_for_file "$tmp/after.png"
xdotool getwindowgeometry "\$win" | tail -n +2 > "$tmp/later.txt"
kill -TERM \$pid
wait \$pid
SH
for f in before during later; do [ -s "$tmp/$f.txt" ] || { echo "FAIL: no geometry $f"; exit 1; }; done
cmp -s "$tmp/before.txt" "$tmp/during.txt" || { echo "FAIL: the game changed the window:"; cat "$tmp/before.txt" "$tmp/during.txt"; exit 1; }
cmp -s "$tmp/before.txt" "$tmp/later.txt" || { echo "FAIL: the window is not as it was after back:"; cat "$tmp/before.txt" "$tmp/later.txt"; exit 1; }
[ -f "$tmp/after.png" ] || { echo "FAIL: no screenshot from the window"; exit 1; }
cmp -s "$tmp/hub.png" "$tmp/after.png" || { echo "FAIL: after Escape the window does not show the hub"; exit 1; }
echo ok
