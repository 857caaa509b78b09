#!/usr/bin/env bash
# The README's games table shows two pictures of every build profile but the hub, the game
# in play and its game-over card, each game has the script that plays it for them, and
# there is no picture of a profile that is gone (scripts/make-pictures makes them).
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
for profile in builds/*.json; do
  name=$(basename "$profile" .json)
  [ "$name" = hub ] && continue
  grep -q '^# pictures: *[0-9.]\+ \+[0-9.]\+ \+[A-Za-z/]\+ *$' "scripts/pictures/$name.txt" 2>/dev/null ||
    fail "no scripts/pictures/$name.txt with a '# pictures: PLAY OVER PANEL' line"
  for picture in "$name" "$name-over"; do
    [ -s "docs/pictures/$picture.png" ] || fail "no docs/pictures/$picture.png: run scripts/make-pictures"
    grep -qF "](docs/pictures/$picture.png)" README.md || fail "the README shows no docs/pictures/$picture.png"
  done
done
for picture in docs/pictures/*.png; do
  name=$(basename "$picture" .png)
  [ -e "builds/${name%-over}.json" ] || fail "$picture is of no build profile"
done
for script in scripts/pictures/*.txt; do
  name=$(basename "$script" .txt)
  [ -e "builds/$name.json" ] || fail "$script is of no build profile"
done
echo "ok: pictures of every game in play and at its end"
