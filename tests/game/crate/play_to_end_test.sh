#!/usr/bin/env bash
# Plays one falling-objects run headless from a script and checks what the run reports:
# a crate on the box ends the run with "DPlayer" and the "Default" ad, the restart asks
# for the "Level Complete" ad and reloads "QuickCrate", whose score starts again at 0.
hide_objects=1
source "$(dirname "$0")/../../support/headless_play.sh"
play crate --dump-scene
[ "$(lines scene 'QuickCrate 0')" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(lines log DPlayer)" -eq 1 ] || fail "expected one DPlayer"
over=$(first log DPlayer)
at "$over" ad 'show Default' || fail "no Default ad at the game over"
[ "$(lines ad 'show Level Complete')" -ge 1 ] || fail "no Level Complete ad at the restart"
shown Canvas/HUD/Score '.*\t[0-2]$' || fail "the fresh run does not start from 0"
echo "ok: the run ended at frame $over"
