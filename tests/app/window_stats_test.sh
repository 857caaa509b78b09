#!/usr/bin/env bash
# The window's statistics under Xvfb: F3 prints them while it runs, --stats at the end
# (frames, memory, presented frames a second and the share of a core).
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: xvfb-run and xdotool are needed (packages xvfb, xdotool)"; exit 0
fi
cat > "$tmp/drive.sh" <<SH
set -e
"$bin" --build pins --stats --ads none --data-dir "$tmp/d" 2> "$tmp/err" &
pid=\$!
for i in \$(seq 150); do win=\$(xdotool search --name Minigames 2>/dev/null | head -1) && [ -n "\$win" ] && break; sleep 0.1; done
[ -n "\$win" ] || { echo "no window"; kill \$pid; exit 1; }
# A loaded machine may take a while to reach its first frame: press F3 until it answers.
for i in \$(seq 40); do
  xdotool key --window "\$win" F3
  sleep 0.25
  grep -q '^stats: frames [0-9]*, mean .*; objects .*; presented ' "$tmp/err" && break
done
kill -TERM \$pid
wait \$pid
SH
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 900x1400x24" bash "$tmp/drive.sh"
fail() { echo "FAIL: $*"; cat "$tmp/err"; exit 1; }
[ "$(grep -c '^stats: frames [0-9]*, mean .*; objects .*; presented ' "$tmp/err")" -ge 1 ] || fail "F3 printed nothing"
grep -q '^stats: frames [1-9][0-9]*, mean [0-9.]* ms, 99th percentile [0-9.]* ms, worst [0-9.]* ms$' "$tmp/err" || fail "no frame line at exit"
grep -q '^stats: objects [1-9][0-9]*, bodies [0-9]*, peak memory [0-9.]* MB, start to first frame [0-9.]* ms$' "$tmp/err" || fail "no end line at exit"
grep -q '^stats: presented [0-9.]* frames a second over [0-9.]* s, cpu [0-9]*% of a core$' "$tmp/err" || fail "no window line at exit"
echo ok
