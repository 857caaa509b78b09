#!/usr/bin/env bash
# The real window under Xvfb, recorded: the pin shooter opened from the hub, played by
# clicks through the X server until a pin meets a pin, back to the hub and out. The
# recording replayed headless must end where the window ended: the same objects, labels
# and store, line for line.
source "$(dirname "$0")/../support/window_drive.sh" "$1"

drive <<SH
"$bin" --data-dir "$tmp/d" --ads none --record "$tmp/rec.txt" --dump-scene --dump-store > "$tmp/window.out" 2> "$tmp/window.err" &
pid=\$!
wait_for_window
sleep 1
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
eval \$(xdotool getwindowgeometry --shell "\$win")
at() { xdotool mousemove --window "\$win" \$((WIDTH * \$1 / 1000)) \$((HEIGHT * \$2 / 1000)) click 1; }
# The hub's card of the pin shooter ("Dartwheel", second column, second row), its start
# button, then its SHOOT button fast until the game is over.
at 740 780
sleep 1.5
at 500 714
sleep 0.7
for i in \$(seq 40); do at 500 925; sleep 0.12; done
sleep 1
xdotool key --window "\$win" Escape
sleep 1
xdotool key --window "\$win" Escape
wait \$pid
SH
grep -q ' back$' "$tmp/rec.txt" || { echo "FAIL: no back in the recording: $(tail -3 "$tmp/rec.txt")"; exit 1; }
"$bin" --headless --script "$tmp/rec.txt" --dump-scene --dump-store > "$tmp/replay.out"
grep -q $'\tscene\tDartwheel ' "$tmp/replay.out" || { echo "FAIL: the replay never opened the pin shooter"; exit 1; }
grep -q $'\tlog\tGame Over$' "$tmp/replay.out" || { echo "FAIL: the replayed game did not end: $(grep -c down "$tmp/rec.txt") presses"; exit 1; }
grep -P '\t(object|store)\t' "$tmp/window.out" > "$tmp/window.end"
grep -P '\t(object|store)\t' "$tmp/replay.out" > "$tmp/replay.end"
[ -s "$tmp/window.end" ] || { echo "FAIL: the window dumped nothing: $(cat "$tmp/window.err")"; exit 1; }
diff "$tmp/window.end" "$tmp/replay.end" || { echo "FAIL: the replay ended elsewhere than the window"; exit 1; }
echo "ok: $(grep -c '^f' "$tmp/rec.txt") recorded inputs replay to the window's end"
