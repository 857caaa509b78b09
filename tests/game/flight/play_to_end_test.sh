#!/usr/bin/env bash
# Plays one flight game headless, start menu to game over and restart, with the plane
# turned a little and then left flying straight, and checks what the run reports: the tutorial is passed, each
# of the first three hits pauses the game (its ad closed, then CONTINUE), the fourth
# ends it with the variant's ad, RESTART loads "ActualScene" again and the start menu
# is back. The pauses come whenever the missiles hit, so the script taps the ad's close
# control and the CONTINUE and RESTART buttons' places every half second; taps where
# no button is shown do nothing.
# Usage: play_to_end_test.sh MINIGAMES BUILD GAME_OVER_AD FIRST_PAUSE_AD
set -euo pipefail
bin=$1
build=$2
over_ad=$3
pause_ad=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; cat "$tmp/out" >&2; exit 1; }

{
  echo "0.5 click StartButton"
  echo "1.0 click GotItButton"
  echo "2.0 hold LeftButton"     # a turn to the left and back to the right, held
  echo "2.5 hold RightButton"    # both at once: no turn
  echo "3.0 let LeftButton"
  echo "3.5 let RightButton"
  for ((t = 10; t < 200; t += 1)); do
    echo "$t.0 tap 660 70"     # the interstitial's close control
    echo "$t.3 tap 360 400"    # CONTINUE on the mid-run menu
    echo "$t.6 tap 360 500"    # RESTART on the game-over panel
  done
  echo "200 quit"
} > "$tmp/script"

"$bin" --build "$build" --headless --ads instant --script "$tmp/script" --dump-scene \
  --data-dir "$tmp/data" > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tActualScene 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tStartAgain$' "$tmp/out")" -eq 3 ] || fail "expected three pauses continued"
first=$(grep -P '\tad\tshow ' "$tmp/out" | head -1 | cut -f3)
[ "$first" = "show $pause_ad" ] || fail "the first pause showed '$first', not $pause_ad"
restart=$(grep -P '\tscene\tActualScene 0$' "$tmp/out" | tail -1 | cut -f1)
over=$(grep -P "\tad\tshow $over_ad\$" "$tmp/out" | awk -F'\t' -v r="$restart" '$1 < r' | tail -1 | cut -f1)
[ -n "$over" ] || fail "no $over_ad ad at the game over"
last_continue=$(grep -P '\tlog\tStartAgain$' "$tmp/out" | tail -1 | cut -f1)
[ "$over" -gt "$last_continue" ] || fail "the game-over ad came before the last pause ended"
# After the restart the start menu is up again and nothing of the game is.
grep -qP '\tobject\tCanvas/StartMenu\t' "$tmp/out" || fail "no start menu after the restart"
grep -qP '\tobject\tCanvas/(GameOver|HUD|MidMenu)\t' "$tmp/out" && fail "game panels still up after the restart"
echo "ok: $build over at frame $over, restarted at frame $restart"
