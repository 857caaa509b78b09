#!/usr/bin/env bash
# Plays one flip-runner run headless from a script and checks what the run reports: the
# first contact ends the run with "+++++" and the "Level Complete" ad, the restart asks
# for the "Default" ad with "-----" and reloads "SampleScene", and the fresh scene
# starts again with the score at 10.
source "$(dirname "$0")/../../support/headless_play.sh"
play flip --dump-scene
[ "$(lines scene 'SampleScene 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log '\+{5}')" -eq 1 ] || fail "expected one +++++"
over=$(first log '\+{5}')
[ "$(first ad 'show Level Complete')" = "$over" ] || fail "the Level Complete ad was not shown at the game over"
[ "$(lines log -----)" -eq 1 ] || fail "expected one ----- at the restart"
at "$(first log -----)" ad 'show Default' || fail "no Default ad at the restart"
shown Canvas/HUD/Score '.*\t10$' || fail "the fresh run does not show 10"
shown Player || fail "no player in the fresh scene"
shown Canvas/GameOver && fail "game-over panel still up after the restart"
echo "ok: the run ended at frame $over"
