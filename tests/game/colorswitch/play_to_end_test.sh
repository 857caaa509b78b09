#!/usr/bin/env bash
# Plays one colour-switch run headless from a script and checks what the run reports: the
# fall ends the game with one "GAME OVER!" and the "Default" ad asked twice, the restart
# reloads the scene by its index and asks for the "Level Complete" ad, and the fresh
# scene opens on its menu.
source "$(dirname "$0")/../../support/headless_play.sh"
play colorswitch --dump-scene
[ "$(lines scene 'ColorSwitch 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log 'GAME OVER!')" -eq 1 ] || fail "expected one GAME OVER!"
over=$(first log 'GAME OVER!')
[ "$(grep -cP "^${over}\tad\tcached\? Default" "$out")" -eq 2 ] || fail "expected the Default ad asked twice at the fall"
at "$over" ad 'show Default' || fail "no Default ad shown at the game over"
[ "$(lines ad 'show Level Complete')" -ge 1 ] || fail "no Level Complete ad at the restart"
shown Canvas/MainMenu || fail "the fresh scene does not show its menu"
echo "ok: the run ended at frame $over"
