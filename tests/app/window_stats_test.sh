#!/usr/bin/env bash
# The window's statistics under Xvfb: F3 prints them while it runs, --stats at the end
# (frames, memory, presented frames a second and the share of a core).
source "$(dirname "$0")/../support/window_drive.sh" "$1"
drive <<SH
"$bin" --build pins --stats --ads none --data-dir "$tmp/d" 2> "$tmp/err" &
pid=\$!
wait_for_window
# A loaded machine may take a while to reach its first frame: press F3 until it answers.
for i in \$(seq 40); do
  xdotool key --window "\$win" F3
  sleep 0.25
  grep -q '^stats: frames [0-9]*, mean .*; objects .*; presented ' "$tmp/err" && break
done
kill -TERM \$pid
wait \$pid
SH
fail() { echo "FAIL: $*"; cat "$tmp/err"; exit 1; }
[ "$(grep -c '^stats: frames [0-9]*, mean .*; objects .*; presented ' "$tmp/err")" -ge 1 ] || fail "F3 printed nothing"
grep -q '^stats: frames [1-9][0-9]*, mean [0-9.]* ms, 99th percentile [0-9.]* ms, worst [0-9.]* ms$' "$tmp/err" || fail "no frame line at exit"
grep -q '^stats: objects [1-9][0-9]*, bodies [0-9]*, peak memory [0-9.]* MB, start to first frame [0-9.]* ms$' "$tmp/err" || fail "no end line at exit"
grep -q '^stats: presented [0-9.]* frames a second over [0-9.]* s, cpu [0-9]*% of a core$' "$tmp/err" || fail "no window line at exit"
echo ok
