#!/usr/bin/env bash
# Plays the rider headless from a script and checks what the run reports: no errors, one
# "Game Over" with no ad asked for at it, and the restart reloads "Main" and asks for its
# ad ("Ads1", then the "Game Over" location).
source "$(dirname "$0")/../../support/headless_play.sh"
play rider
[ "$(lines scene 'Main 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log 'Game Over')" -eq 1 ] || fail "expected one Game Over"
over=$(first log 'Game Over')
[ "$(lines log Ads1)" -eq 1 ] || fail "expected the ad asked at the restart"
restart=$(first log Ads1)
[ "$(first ad 'show .*')" = "$restart" ] || fail "an ad was shown elsewhere than at the restart"
at "$restart" ad 'show Game Over' || fail "no Game Over location ad at the restart"
echo "ok: the buggy crashed at frame $over"
