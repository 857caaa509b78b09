#!/usr/bin/env bash
# Plays one pin-shooter game headless from a script and checks what the run reports:
# pins reach the wheel, a pin hits a pin and the game ends with the "Default" ad, the
# restart reloads "Dartwheel" with the "Level Complete" ad, and the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play pins --dump-scene
[ "$(lines scene 'Dartwheel 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log Rotator)" -ge 1 ] || fail "no pin reached the wheel"
# Both pins of the fatal contact report it.
[ "$(lines log 'Game Over')" -eq 2 ] || fail "expected Game Over from both pins"
over=$(first log 'Game Over')
[ "$(first ad 'show Default')" = "$over" ] || fail "the Default ad was not shown at the game over"
at_restart "$(last scene 'Dartwheel 0')" ad 'show Level Complete' || fail "no Level Complete ad at the restart"
# After the restart the start menu is up again and the game is not over.
shown Canvas/MainMenu || fail "no start menu after the restart"
shown Canvas/GameOver && fail "game-over panel still up after the restart"
echo "ok: $(lines log Rotator) pins stuck before the game over at frame $over"
