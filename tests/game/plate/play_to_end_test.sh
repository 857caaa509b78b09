#!/usr/bin/env bash
# Plays one plate game headless from a script and checks what the run reports: every
# plate logs its push, the first plate on the floor logs "Executed" and ends the game
# with no ad, the restart asks for the "Level Complete" ad and reloads "DishCrash", and
# the menu is back.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; cat "$tmp/out" >&2; exit 1; }

"$bin" --build plate --headless --ads instant --script "$script" --dump-scene --data-dir "$tmp/data" \
  > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tDishCrash 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
pushes=$(grep -cP '^\d+\tlog\t\d+(\.\d+)?$' "$tmp/out")
[ "$pushes" -ge 3 ] || fail "expected the pushes of at least three plates in the log"
[ "$(grep -cP '^\d+\tlog\tExecuted$' "$tmp/out")" -ge 1 ] || fail "no plate reached the floor"
over=$(grep -P '\tlog\tExecuted$' "$tmp/out" | head -1 | cut -f1)
restart=$(grep -P '\tscene\tDishCrash 0$' "$tmp/out" | tail -1 | cut -f1)
# No ad between the game over and the restart; the restart's own ad at the restart.
shows=$(grep -P '\tad\tshow ' "$tmp/out" | cut -f1 | tr '\n' ' ')
[ "$shows" = "$restart " ] || fail "expected one ad, at the restart (frame $restart), got: $shows"
grep -qP "^${restart}\tad\tshow Level Complete$" "$tmp/out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/MainMenu\t' "$tmp/out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/GameOver\t' "$tmp/out" && fail "game-over panel still up after the restart"
echo "ok: $pushes plates, game over at frame $over"
