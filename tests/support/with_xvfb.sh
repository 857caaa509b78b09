#!/usr/bin/env bash
# Runs a command in a fresh X server of its own: with_xvfb.sh WIDTHxHEIGHT COMMAND...
# The server picks a free display itself and names it (-displayfd), so tests run side by
# side never race for one, as `xvfb-run -a` can when two start at once. Exits with the
# command's status.
set -euo pipefail
size=$1
shift
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$dir/log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb named no display within 10 s" >&2; exit 1; }
DISPLAY=":$(head -1 "$dir/display")" "$@"
