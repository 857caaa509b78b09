#!/usr/bin/env bash
# Back and Exit as a player meets them, headless through the real runner: Back closes an
# interstitial that is up and keeps the game; a game's Exit returns to the hub when the
# game was opened there, and ends the program only for a game started with --build.
set -euo pipefail
bin=$1
stack_script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
scenes() { grep -P '^\d+\tscene\t' "$1" | cut -f1,3 | tr '\t\n' ' ;'; }

# From the hub: open the stacking game, Exit from its menu, then open it again.
printf 'f10 click stack\nf30 click @Exit\nf60 click stack\n' > "$tmp/hub.txt"
"$bin" --headless --ads none --frames 90 --script "$tmp/hub.txt" --data-dir "$tmp/d1" > "$tmp/out1"
[ "$(scenes "$tmp/out1")" = "0 Hub 0;11 Menu 0;31 Hub 0;61 Menu 0;" ] \
  || fail "from the hub: $(scenes "$tmp/out1")"
if grep -qP '^\d+\terror\t' "$tmp/out1"; then fail "errors: $(grep -P '\terror\t' "$tmp/out1")"; fi

# Started on its own, Exit ends the run at once.
printf 'f10 click @Exit\nf60 click PlayButton\n' > "$tmp/alone.txt"
"$bin" --headless --build stack --ads none --frames 90 --script "$tmp/alone.txt" --dump-scene \
  --data-dir "$tmp/d2" > "$tmp/out2"
[ "$(scenes "$tmp/out2")" = "0 Menu 0;" ] || fail "alone: $(scenes "$tmp/out2")"
last=$(grep -P '\tobject\t' "$tmp/out2" | head -1 | cut -f1)
[ "$last" = 11 ] || fail "the run went on to frame $last after Exit"

# A game over with an interstitial up: the first Back closes the ad and the game stays;
# the next Back leaves for the hub.
grep -v quit "$stack_script" > "$tmp/ad.txt"
printf 'f2500 back\nf2530 back\nf2560 quit\n' >> "$tmp/ad.txt"
"$bin" --headless --build stack --ads instant --script "$tmp/ad.txt" --data-dir "$tmp/d3" > "$tmp/out3"
shown=$(grep -P '^\d+\tad\tshow Game Over$' "$tmp/out3" | head -1 | cut -f1)
[ -n "$shown" ] && [ "$shown" -lt 2500 ] || fail "no game-over ad before the first back"
[ "$(scenes "$tmp/out3" | grep -o 'Hub 0' | wc -l)" = 1 ] || fail "scenes: $(scenes "$tmp/out3")"
hub=$(grep -P '^\d+\tscene\tHub 0$' "$tmp/out3" | cut -f1)
[ "$hub" -gt 2510 ] || fail "the first back left the game (hub at frame $hub) instead of closing the ad"
echo ok
