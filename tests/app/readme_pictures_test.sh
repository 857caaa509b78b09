#!/usr/bin/env bash
# The README's games table shows a picture of every build profile but the hub, and no
# picture of a profile that is gone (scripts/make-pictures makes them).
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
for profile in builds/*.json; do
  name=$(basename "$profile" .json)
  [ "$name" = hub ] && continue
  [ -s "docs/pictures/$name.png" ] || fail "no docs/pictures/$name.png: run scripts/make-pictures"
  grep -qF "](docs/pictures/$name.png)" README.md || fail "the README shows no picture of $name"
done
for picture in docs/pictures/*.png; do
  name=$(basename "$picture" .png)
  [ -e "builds/$name.json" ] || fail "$picture is of no build profile"
done
echo "ok: a picture of every game"
