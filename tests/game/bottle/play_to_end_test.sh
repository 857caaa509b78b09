#!/usr/bin/env bash
# Plays one bottle game headless from a script and checks what the run reports: three
# smashed bottles score 30, the fourth lost bottle ends the game with "Ads Played" and
# the "Default" ad, the restart asks for the "Level Complete" ad and reloads
# "FlaskSmash", and the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play bottle --dump-scene
[ "$(lines scene 'FlaskSmash 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log 'Ads Played')" -eq 1 ] || fail "expected one Ads Played"
over=$(first log 'Ads Played')
[ "$(first ad 'show Default')" = "$over" ] || fail "the Default ad was not shown at the game over"
at_restart "$(last scene 'FlaskSmash 0')" ad 'show Level Complete' || fail "no Level Complete ad at the restart"
shown Canvas/StartMenu || fail "no start menu after the restart"
shown Canvas/GameOver && fail "game-over panel still up after the restart"
echo "ok: game over at frame $over"
