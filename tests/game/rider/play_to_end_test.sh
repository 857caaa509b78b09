#!/usr/bin/env bash
# Plays the rider headless from a script and checks what the run reports: no errors, one
# "Game Over" with no ad asked for at it, and the restart reloads "Main" and asks for its
# ad ("Ads1", then the "Game Over" location).
source "$(dirname "$0")/../../support/headless_play.sh"
play rider
[ "$(grep -cP '^\d+\tscene\tMain 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tGame Over$' "$out")" -eq 1 ] || fail "expected one Game Over"
over=$(grep -P '\tlog\tGame Over$' "$out" | cut -f1)
[ "$(grep -cP '^\d+\tlog\tAds1$' "$out")" -eq 1 ] || fail "expected the ad asked at the restart"
restart=$(grep -P '\tlog\tAds1$' "$out" | cut -f1)
first_show=$(grep -P '\tad\tshow ' "$out" | head -1 | cut -f1)
[ "$first_show" = "$restart" ] || fail "an ad was shown elsewhere than at the restart"
grep -qP "^${restart}\tad\tshow Game Over$" "$out" || fail "no Game Over location ad at the restart"
echo "ok: the buggy crashed at frame $over"
