#!/usr/bin/env bash
# Plays the rider headless from a script and checks what the run reports: no errors, one
# "Game Over" with no ad asked for at it, and the restart reloads "Main" and asks for its
# ad ("Ads1", then the "Game Over" location).
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; cat "$tmp/out" >&2; exit 1; }

"$bin" --build rider --headless --ads instant --script "$script" --data-dir "$tmp/data" > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tMain 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tGame Over$' "$tmp/out")" -eq 1 ] || fail "expected one Game Over"
over=$(grep -P '\tlog\tGame Over$' "$tmp/out" | cut -f1)
[ "$(grep -cP '^\d+\tlog\tAds1$' "$tmp/out")" -eq 1 ] || fail "expected the ad asked at the restart"
restart=$(grep -P '\tlog\tAds1$' "$tmp/out" | cut -f1)
first_show=$(grep -P '\tad\tshow ' "$tmp/out" | head -1 | cut -f1)
[ "$first_show" = "$restart" ] || fail "an ad was shown elsewhere than at the restart"
grep -qP "^${restart}\tad\tshow Game Over$" "$tmp/out" || fail "no Game Over location ad at the restart"
echo "ok: the buggy crashed at frame $over"
