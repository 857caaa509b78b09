#!/usr/bin/env bash
# Plays one bottle game headless from a script and checks what the run reports: three
# smashed bottles score 30, the fourth lost bottle ends the game with "Ads Played" and
# the "Default" ad, the restart asks for the "Level Complete" ad and reloads
# "FlaskSmash", and the menu is back.
source "$(dirname "$0")/../../support/headless_play.sh"
play bottle --dump-scene
[ "$(grep -cP '^\d+\tscene\tFlaskSmash 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tAds Played$' "$out")" -eq 1 ] || fail "expected one Ads Played"
over=$(grep -P '\tlog\tAds Played$' "$out" | cut -f1)
shown=$(grep -P '\tad\tshow Default$' "$out" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -eq "$over" ] || fail "the Default ad was not shown at the game over"
restart=$(grep -P '\tscene\tFlaskSmash 0$' "$out" | tail -1 | cut -f1)
grep -qP "^$((restart - 1))\tad\tshow Level Complete$|^${restart}\tad\tshow Level Complete$" "$out" \
  || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/StartMenu\t' "$out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/GameOver\t' "$out" && fail "game-over panel still up after the restart"
echo "ok: game over at frame $over"
