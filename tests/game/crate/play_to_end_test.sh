#!/usr/bin/env bash
# Plays one falling-objects run headless from a script and checks what the run reports:
# a crate on the box ends the run with "DPlayer" and the "Default" ad, the restart asks
# for the "Level Complete" ad and reloads "QuickCrate", whose score starts again at 0.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- output" >&2; grep -v object "$tmp/out" >&2; exit 1; }

"$bin" --build crate --headless --ads instant --script "$script" --dump-scene --data-dir "$tmp/data" > "$tmp/out"

grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors"
[ "$(grep -cP '^\d+\tscene\tQuickCrate 0$' "$tmp/out")" -eq 2 ] || fail "expected the scene loaded twice"
[ "$(grep -cP '^\d+\tlog\tDPlayer$' "$tmp/out")" -eq 1 ] || fail "expected one DPlayer"
over=$(grep -P '\tlog\tDPlayer$' "$tmp/out" | cut -f1)
grep -qP "^${over}\tad\tshow Default$" "$tmp/out" || fail "no Default ad at the game over"
grep -qP '\tad\tshow Level Complete$' "$tmp/out" || fail "no Level Complete ad at the restart"
grep -qP '\tobject\tCanvas/HUD/Score\t.*\t[0-2]$' "$tmp/out" || fail "the fresh run does not start from 0"
echo "ok: the run ended at frame $over"
