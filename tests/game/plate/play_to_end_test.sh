#!/usr/bin/env bash
# Plays one plate game headless from a script and checks what the run reports: every
# plate logs its push, the first plate on the floor logs "Executed" and ends the game
# with no ad, the restart asks for the "Level Complete" ad and reloads "DishCrash", and
# the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play plate --dump-scene
[ "$(grep -cP '^\d+\tscene\tDishCrash 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
pushes=$(grep -cP '^\d+\tlog\t\d+(\.\d+)?$' "$out")
[ "$pushes" -ge 3 ] || fail "expected the pushes of at least three plates in the log"
[ "$(grep -cP '^\d+\tlog\tExecuted$' "$out")" -ge 1 ] || fail "no plate reached the floor"
over=$(grep -P '\tlog\tExecuted$' "$out" | head -1 | cut -f1)
restart=$(grep -P '\tscene\tDishCrash 0$' "$out" | tail -1 | cut -f1)
# No ad between the game over and the restart; the restart's own ad at the restart.
shows=$(grep -P '\tad\tshow ' "$out" | cut -f1 | tr '\n' ' ')
[ "$shows" = "$restart " ] || fail "expected one ad, at the restart (frame $restart), got: $shows"
grep -qP "^${restart}\tad\tshow Level Complete$" "$out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/MainMenu\t' "$out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/GameOver\t' "$out" && fail "game-over panel still up after the restart"
echo "ok: $pushes plates, game over at frame $over"
