#!/usr/bin/env bash
# Holds the rider's drive from the start and never lets go, for six minutes of frames: the
# hold spins the buggy in the air off a jump and it lands on the helmet within the first
# minute. The game over asks for no ad, the buggy lies on the course (it did not drive
# off its end and fall), and the card shows the distance the HUD shows.
hide_objects=1
source "$(dirname "$0")/../../support/headless_play.sh"
play rider --frames 21600 --dump-scene
[ "$(grep -cP '^\d+\tlog\tGame Over$' "$out")" -eq 1 ] || fail "expected one Game Over"
over=$(grep -P '\tlog\tGame Over$' "$out" | cut -f1)
[ "$over" -le $((90 + 60 * 60)) ] || fail "the game over came at frame $over, over a minute into the hold"
if grep -qP '\tad\tshow ' "$out"; then fail "an ad was shown at the game over"; fi
car_y=$(grep -P '^\d+\tobject\tCar\t' "$out" | cut -f4 | cut -d' ' -f2)
awk -v y="$car_y" 'BEGIN { exit !(y > -50 && y < 50) }' || fail "the buggy ended at height $car_y, off the course"
metres=$(grep -P '^\d+\tobject\tCanvas/HUD/Distance\t' "$out" | cut -f5)
[ "$metres" -gt 20 ] || fail "the HUD shows $metres m"
grep -qP "^\d+\tobject\tCanvas/GameOver/Card/Distance\t[-0-9. ]+\tDistance $metres m$" "$out" \
  || fail "the card does not show $metres m"
echo "ok: the buggy flipped at frame $over, $metres m in"
