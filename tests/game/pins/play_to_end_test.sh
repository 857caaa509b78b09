#!/usr/bin/env bash
# Plays one pin-shooter game headless from a script and checks what the run reports:
# pins reach the wheel, a pin hits a pin and the game ends with the "Default" ad, the
# restart reloads "Dartwheel" with the "Level Complete" ad, and the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play pins --dump-scene
[ "$(grep -cP '^\d+\tscene\tDartwheel 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
grep -qP '^\d+\tlog\tRotator$' "$out" || fail "no pin reached the wheel"
# Both pins of the fatal contact report it.
[ "$(grep -cP '^\d+\tlog\tGame Over$' "$out")" -eq 2 ] || fail "expected Game Over from both pins"
over=$(grep -P '\tlog\tGame Over$' "$out" | head -1 | cut -f1)
shown=$(grep -P '\tad\tshow Default$' "$out" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -eq "$over" ] || fail "the Default ad was not shown at the game over"
restart=$(grep -P '\tscene\tDartwheel 0$' "$out" | tail -1 | cut -f1)
grep -qP "^$((restart - 1))\tad\tshow Level Complete$|^${restart}\tad\tshow Level Complete$" "$out" \
  || fail "no Level Complete ad at the restart"
# After the restart the start menu is up again and the game is not over.
grep -qP '\tobject\tCanvas/MainMenu\t' "$out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/GameOver\t' "$out" && fail "game-over panel still up after the restart"
pins=$(grep -cP '^\d+\tlog\tRotator$' "$out")
echo "ok: $pins pins stuck before the game over at frame $over"
