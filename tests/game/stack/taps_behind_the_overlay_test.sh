#!/usr/bin/env bash
# From the menu into "ver2", five taps on the frozen game behind its start overlay, then
# its start button: the taps scored nothing and stored no best. One tap more after the
# start places the first tile, so presses count again once the overlay has gone.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$tmp/out" >&2; exit 1; }
run() {
  rm -rf "$tmp/data"
  "$bin" --build stack --headless --ads none --data-dir "$tmp/data" --script "$1" --dump-store --dump-scene > "$tmp/out"
  if grep -qP '^\d+\terror\t' "$tmp/out"; then fail "the run reported errors"; fi
  grep -qP '^\d+\tscene\tver2 1$' "$tmp/out" || fail "the menu's play button did not load ver2"
}
score() { grep -P '^\d+\tobject\tCanvas/Score\t' "$tmp/out" | cut -f5; }

run "$script"
[ "$(score)" = 0 ] || fail "five taps behind the overlay scored $(score)"
if grep -qP '^\d+\tstore\tscore=' "$tmp/out"; then fail "a best score was stored"; fi
if grep -qP '^\d+\tobject\tCanvas/EndPanel\t' "$tmp/out"; then fail "the game ended"; fi

cp "$script" "$tmp/more.txt"
echo "6 tap 360 400" >> "$tmp/more.txt"
run "$tmp/more.txt"
[ "$(score)" = 1 ] || fail "the first tap after the start scored $(score)"
echo "ok"
