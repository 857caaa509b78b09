#!/usr/bin/env bash
# Plays one turret-shooter run headless from a script and checks what the run reports:
# the turrets fire, the fourth hit ends the run with "++++++" and the "Level Complete"
# ad, the restart asks for the "Default" ad with "-----" and reloads "SampleScene", and
# the fresh scene starts again with three lives.
source "$(dirname "$0")/../../support/headless_play.sh"
play turret --dump-scene
[ "$(grep -cP '^\d+\tscene\tSampleScene 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tShoot!!!$' "$out")" -ge 4 ] || fail "expected the turrets to fire"
[ "$(grep -cP '^\d+\tlog\t\+\+\+\+\+\+$' "$out")" -eq 1 ] || fail "expected one ++++++"
over=$(grep -P '\tlog\t\+\+\+\+\+\+$' "$out" | cut -f1)
shown=$(grep -P '\tad\tshow Level Complete$' "$out" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -eq "$over" ] || fail "the Level Complete ad was not shown at the game over"
[ "$(grep -cP '^\d+\tlog\t-----$' "$out")" -eq 1 ] || fail "expected one ----- at the restart"
restart=$(grep -P '\tlog\t-----$' "$out" | cut -f1)
grep -qP "^${restart}\tad\tshow Default$" "$out" || fail "no Default ad at the restart"
for life in L1 L2 L3; do
  grep -qP "\tobject\tCanvas/HUD/Lives/${life}\t" "$out" || fail "life $life not back in the fresh run"
done
grep -qP '\tobject\tCanvas/GameOver\t' "$out" && fail "game-over panel still up after the restart"
echo "ok: the run ended at frame $over"
