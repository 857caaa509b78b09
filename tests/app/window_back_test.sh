#!/usr/bin/env bash
# The real window under Xvfb: a game opened from the command line, then the back key
# (Escape) through the X server; the screen must then be the hub, the very picture a
# headless run of the hub draws.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: xvfb-run and xdotool are needed (packages xvfb, xdotool)"; exit 0
fi

"$bin" --build hub --headless --frames 30 --screenshot "$tmp/hub.png" --at 0.4 --data-dir "$tmp/d1" > /dev/null

cat > "$tmp/drive.sh" <<SH
set -e
"$bin" --build pins --data-dir "$tmp/d2" --screenshot "$tmp/after.png" --at 3 &
pid=\$!
for i in \$(seq 150); do win=\$(xdotool search --name Minigames 2>/dev/null | head -1) && [ -n "\$win" ] && break; sleep 0.1; done
[ -n "\$win" ] || { echo "no window"; kill \$pid; exit 1; }
sleep 1
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus "\$win"
xdotool key --window "\$win" Escape
# The screenshot comes --at seconds of the run in; a loaded machine may start late.
for i in \$(seq 200); do [ -f "$tmp/after.png" ] && break; sleep 0.1; done
sleep 0.2
kill -TERM \$pid
wait \$pid
SH
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 900x1400x24" bash "$tmp/drive.sh"
[ -f "$tmp/after.png" ] || { echo "FAIL: no screenshot from the window"; exit 1; }
cmp -s "$tmp/hub.png" "$tmp/after.png" || { echo "FAIL: after Escape the window does not show the hub"; exit 1; }
echo ok
