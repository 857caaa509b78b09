#!/usr/bin/env bash
# Plays one falling-objects run headless from a script and checks what the run reports:
# a crate on the box ends the run with "DPlayer" and the "Default" ad, the restart asks
# for the "Level Complete" ad and reloads "QuickCrate", whose score starts again at 0.
hide_objects=1
source "$(dirname "$0")/../../support/headless_play.sh"
play crate --dump-scene
[ "$(grep -cP '^\d+\tscene\tQuickCrate 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tDPlayer$' "$out")" -eq 1 ] || fail "expected one DPlayer"
over=$(grep -P '\tlog\tDPlayer$' "$out" | cut -f1)
grep -qP "^${over}\tad\tshow Default$" "$out" || fail "no Default ad at the game over"
grep -qP '\tad\tshow Level Complete$' "$out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/HUD/Score\t.*\t[0-2]$' "$out" || fail "the fresh run does not start from 0"
echo "ok: the run ended at frame $over"
