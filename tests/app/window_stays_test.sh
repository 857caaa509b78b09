#!/usr/bin/env bash
# The real window under Xvfb stays a window through the road game, which asks for a
# 720 x 1280 full screen as it opens: on a screen where the window is the game's own
# 720 x 1280, what the window shows (grabbed from the X server) is the road game's
# screenshot, not a zoomed and cut-off picture; after Escape the window keeps its geometry
# and shows the very hub a headless run draws.
XVFB_SCREEN=1000x1500
source "$(dirname "$0")/../support/window_drive.sh" "$1"
grab=$(dirname "$0")/../support/window_grab.py

"$bin" --build hub --headless --frames 30 --screenshot "$tmp/hub.png" --at 0.4 --data-dir "$tmp/d1" > /dev/null

drive <<SH
"$bin" --build road --data-dir "$tmp/d2" --screenshot "$tmp/road.png" --at 1 &
pid=\$!
wait_for_window
xdotool getwindowgeometry "\$win" | tail -n +2 > "$tmp/before.txt"
wait_for_file "$tmp/road.png"
sleep 0.3
python3 "$grab" "\$win" "$tmp/road.png" > "$tmp/road.txt" || true
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool key --window "\$win" Escape
sleep 1.5
python3 "$grab" "\$win" "$tmp/hub.png" > "$tmp/hub.txt" || true
xdotool getwindowgeometry "\$win" | tail -n +2 > "$tmp/later.txt"
kill -TERM \$pid
wait \$pid
SH
for f in before later road hub; do [ -s "$tmp/$f.txt" ] || { echo "FAIL: nothing in $f.txt"; exit 1; }; done
grep -q "Geometry: 720x1280" "$tmp/before.txt" || { echo "FAIL: the window is not the game's size:"; cat "$tmp/before.txt"; exit 1; }
grep -q '^ok' "$tmp/road.txt" || { echo "FAIL: the road game's window: $(cat "$tmp/road.txt")"; exit 1; }
cmp -s "$tmp/before.txt" "$tmp/later.txt" || { echo "FAIL: the window is not as it was after back:"; cat "$tmp/before.txt" "$tmp/later.txt"; exit 1; }
grep -q '^ok' "$tmp/hub.txt" || { echo "FAIL: the hub's window after back: $(cat "$tmp/hub.txt")"; exit 1; }
cat "$tmp/road.txt" "$tmp/hub.txt"; echo ok
