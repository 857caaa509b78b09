#!/usr/bin/env bash
# Every game's picture script (scripts/pictures/NAME.txt) plays it to the panel its line
# "# pictures: PLAY OVER PANEL" names, shown at the moment of the game-over picture and not
# at the moment of the play picture, headless with a fresh store and no ads, as
# scripts/make-pictures shoots them.
set -euo pipefail
bin=$1
cd "$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shown BUILD SCRIPT SECONDS PANEL: whether PANEL is shown that many seconds in.
shown() {
  rm -rf "$tmp/store"
  local frames
  frames=$(awk -v s="$3" 'BEGIN { printf "%d", s * 60 + 1 }')
  "$bin" --build "$1" --headless --ads none --frames "$frames" --data-dir "$tmp/store" --script "$2" \
    --dump-scene > "$tmp/run.txt"
  grep -qP "^$frames\tobject\t$4\t" "$tmp/run.txt"
}
for script in scripts/pictures/*.txt; do
  name=$(basename "$script" .txt)
  read -r play over panel < <(sed -n 's/^# pictures: *//p' "$script")
  shown "$name" "$script" "$play" "$panel" && fail "$name: $panel already shows at $play s, the play picture"
  shown "$name" "$script" "$over" "$panel" || fail "$name: $panel is not shown at $over s, the game-over picture"
done
echo "ok: every picture script plays its game to its end"
