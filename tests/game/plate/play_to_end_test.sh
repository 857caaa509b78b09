#!/usr/bin/env bash
# Plays one plate game headless from a script and checks what the run reports: every
# plate logs its push, the first plate on the floor logs "Executed" and ends the game
# with no ad, the restart asks for the "Level Complete" ad and reloads "DishCrash", and
# the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play plate --dump-scene
[ "$(lines scene 'DishCrash 0')" -eq 2 ] || fail "expected the scene loaded twice"
pushes=$(lines log '\d+(\.\d+)?')
[ "$pushes" -ge 3 ] || fail "expected the pushes of at least three plates in the log"
[ "$(lines log Executed)" -ge 1 ] || fail "no plate reached the floor"
over=$(first log Executed)
restart=$(last scene 'DishCrash 0')
# No ad between the game over and the restart; the restart's own ad at the restart.
shows=$(grep -P '\tad\tshow ' "$out" | cut -f1 | tr '\n' ' ')
[ "$shows" = "$restart " ] || fail "expected one ad, at the restart (frame $restart), got: $shows"
at "$restart" ad 'show Level Complete' || fail "no Level Complete ad at the restart"
shown Canvas/MainMenu || fail "no start menu after the restart"
shown Canvas/GameOver && fail "game-over panel still up after the restart"
echo "ok: $pushes plates, game over at frame $over"
