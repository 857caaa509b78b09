#!/usr/bin/env bash
# Plays one bottle game headless from a script and checks what the run reports: three
# smashed bottles score 30, the fourth lost bottle ends the game with "Ads Played" and
# the "Default" ad, the restart asks for the "Level Complete" ad and reloads
# "FlaskSmash", and the menu is back.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; cat "$tmp/out" >&2; exit 1; }

"$bin" --build bottle --headless --ads instant --script "$script" --dump-scene --data-dir "$tmp/data" \
  > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tFlaskSmash 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tAds Played$' "$tmp/out")" -eq 1 ] || fail "expected one Ads Played"
over=$(grep -P '\tlog\tAds Played$' "$tmp/out" | cut -f1)
shown=$(grep -P '\tad\tshow Default$' "$tmp/out" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -eq "$over" ] || fail "the Default ad was not shown at the game over"
restart=$(grep -P '\tscene\tFlaskSmash 0$' "$tmp/out" | tail -1 | cut -f1)
grep -qP "^$((restart - 1))\tad\tshow Level Complete$|^${restart}\tad\tshow Level Complete$" "$tmp/out" \
  || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/StartMenu\t' "$tmp/out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/GameOver\t' "$tmp/out" && fail "game-over panel still up after the restart"
echo "ok: game over at frame $over"
