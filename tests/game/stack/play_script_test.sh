#!/usr/bin/env bash
# Plays the stacking game headless from its menu with a script of taps timed to the
# slide's centre: every tap is a hit until the deliberate miss, and the best score
# lands in the store.
set -euo pipefail
bin=$1
here=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$bin" --build stack --headless --ads none --data-dir "$tmp/data" --script "$here/play_thirty.txt" \
  --dump-store --dump-scene > "$tmp/out"

grep -qP '^\d+\tscene\tMenu 0$' "$tmp/out" || fail "the menu did not open first"
grep -qP '^\d+\tscene\tver2 1$' "$tmp/out" || fail "the play button did not load ver2"
if grep -qP '^\d+\terror\t' "$tmp/out"; then fail "errors: $(grep -P '\terror\t' "$tmp/out")"; fi
[ "$(grep -cP '^\d+\tlog\tLose$' "$tmp/out")" = 1 ] || fail "expected one game over"
grep -qP '^\d+\tlog\tAds1$' "$tmp/out" || fail "no game-over ad request"
# Thirty hits and two slivers: the score shown and the best score stored.
grep -qP '^\d+\tobject\tCanvas/Score\t[-0-9. ]+\t32$' "$tmp/out" \
  || fail "score label: $(grep -P 'Canvas/Score' "$tmp/out")"
grep -qP '^\d+\tstore\tscore=32$' "$tmp/out" || fail "store: $(grep -P '\tstore\t' "$tmp/out")"
grep -qP '^\d+\tobject\tCanvas/EndPanel\t' "$tmp/out" || fail "no end panel shown"
# Hits snap onto the tile below: the tower under the two slivers stands at x = z = 0.
centred=$(grep -cP '^\d+\tobject\tStack/Tile\d+\t0 [-0-9.e]+ 0$' "$tmp/out" || true)
[ "$centred" -ge 13 ] || fail "only $centred tiles centred: $(grep -P 'Stack/Tile' "$tmp/out")"
# The tile that missed fell onto the catcher and is gone; the rest of the pool stands.
[ "$(grep -cP '^\d+\tobject\tStack/Tile\d+\t' "$tmp/out")" = 15 ] \
  || fail "pool: $(grep -P 'Stack/Tile' "$tmp/out")"

# The store outlives the run: a second run's menu shows the best score.
printf 'f5 click @HighScore\nf20 quit\n' > "$tmp/menu.txt"
"$bin" --build stack --headless --ads none --data-dir "$tmp/data" --script "$tmp/menu.txt" --dump-scene \
  > "$tmp/out2"
grep -qP '^\d+\tobject\tCanvas/UI_HighScore/ScoreText\t[-0-9. ]+\t32$' "$tmp/out2" \
  || fail "high score panel: $(grep -P 'ScoreText' "$tmp/out2")"
echo ok
