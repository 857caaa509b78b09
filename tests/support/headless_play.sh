# Sourced by the play-to-end tests: one headless run of a build from a script, its
# output kept in "$out" for the checks that follow.
#   source .../headless_play.sh MINIGAMES SCRIPT
#   play BUILD [more minigames options]
# A failed check calls `fail MESSAGE`, which prints the run's output (without the object
# dump when hide_objects=1 is set before sourcing) and exits 1.
set -euo pipefail
bin=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out="$tmp/out"
fail() {
  echo "FAIL: $*" >&2
  echo "--- output" >&2
  if [ "${hide_objects:-0}" = 1 ]; then grep -vP '\tobject\t' "$out" >&2; else cat "$out" >&2; fi
  exit 1
}
play() {
  local build=$1
  shift
  "$bin" --build "$build" --headless --ads instant --script "$script" --data-dir "$tmp/data" "$@" > "$out"
  if grep -qP '\terror\t' "$out"; then fail "the run reported errors"; fi
}
