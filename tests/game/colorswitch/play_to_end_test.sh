#!/usr/bin/env bash
# Plays one colour-switch run headless from a script and checks what the run reports: the
# fall ends the game with one "GAME OVER!" and the "Default" ad asked twice, the restart
# reloads the scene by its index and asks for the "Level Complete" ad, and the fresh
# scene opens on its menu.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; cat "$tmp/out" >&2; exit 1; }

"$bin" --build colorswitch --headless --ads instant --script "$script" --dump-scene --data-dir "$tmp/data" \
  > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tColorSwitch 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tGAME OVER!$' "$tmp/out")" -eq 1 ] || fail "expected one GAME OVER!"
over=$(grep -P '\tlog\tGAME OVER!$' "$tmp/out" | cut -f1)
[ "$(grep -cP "^${over}\tad\tcached\? Default" "$tmp/out")" -eq 2 ] || fail "expected the Default ad asked twice at the fall"
grep -qP "^${over}\tad\tshow Default$" "$tmp/out" || fail "no Default ad shown at the game over"
grep -qP '\tad\tshow Level Complete$' "$tmp/out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/MainMenu\t' "$tmp/out" || fail "the fresh scene does not show its menu"
echo "ok: the run ended at frame $over"
