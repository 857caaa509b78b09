#!/usr/bin/env bash
# Plays one colour-switch run headless from a script and checks what the run reports: the
# fall ends the game with one "GAME OVER!" and the "Default" ad asked twice, the restart
# reloads the scene by its index and asks for the "Level Complete" ad, and the fresh
# scene opens on its menu.
source "$(dirname "$0")/../../support/headless_play.sh"
play colorswitch --dump-scene
[ "$(grep -cP '^\d+\tscene\tColorSwitch 0$' "$out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tGAME OVER!$' "$out")" -eq 1 ] || fail "expected one GAME OVER!"
over=$(grep -P '\tlog\tGAME OVER!$' "$out" | cut -f1)
[ "$(grep -cP "^${over}\tad\tcached\? Default" "$out")" -eq 2 ] || fail "expected the Default ad asked twice at the fall"
grep -qP "^${over}\tad\tshow Default$" "$out" || fail "no Default ad shown at the game over"
grep -qP '\tad\tshow Level Complete$' "$out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/MainMenu\t' "$out" || fail "the fresh scene does not show its menu"
echo "ok: the run ended at frame $over"
