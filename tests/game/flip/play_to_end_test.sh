#!/usr/bin/env bash
# Plays one flip-runner run headless from a script and checks what the run reports: the
# first contact ends the run with "+++++" and the "Level Complete" ad, the restart asks
# for the "Default" ad with "-----" and reloads "SampleScene", and the fresh scene
# starts again with the score at 10.
source "$(dirname "$0")/../../support/headless_play.sh"
play flip --dump-scene
[ "$(grep -cP '^\d+\tscene\tSampleScene 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\t\+\+\+\+\+$' "$out")" -eq 1 ] || fail "expected one +++++"
over=$(grep -P '\tlog\t\+\+\+\+\+$' "$out" | cut -f1)
shown=$(grep -P '\tad\tshow Level Complete$' "$out" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -eq "$over" ] || fail "the Level Complete ad was not shown at the game over"
[ "$(grep -cP '^\d+\tlog\t-----$' "$out")" -eq 1 ] || fail "expected one ----- at the restart"
restart=$(grep -P '\tlog\t-----$' "$out" | cut -f1)
grep -qP "^${restart}\tad\tshow Default$" "$out" || fail "no Default ad at the restart"
grep -qP '\tobject\tCanvas/HUD/Score\t.*\t10$' "$out" || fail "the fresh run does not show 10"
grep -qP '\tobject\tPlayer\t' "$out" || fail "no player in the fresh scene"
grep -qP '\tobject\tCanvas/GameOver\t' "$out" && fail "game-over panel still up after the restart"
echo "ok: the run ended at frame $over"
