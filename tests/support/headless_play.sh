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

# Reading the run's lines: FRAME<tab>KIND<tab>TEXT, with TEXT matched whole as a PCRE.
#   lines KIND TEXT      how many there are
#   first KIND TEXT      the frame of the first of them (empty when none), `last` the last
#   at FRAME KIND TEXT   succeeds when one is at that frame
#   shown PATH [REST]    succeeds when the scene dump lists that object (REST: its fields)
lines() { grep -cP "^\d+\t$1\t$2\$" "$out" || true; }
first() { grep -P "^\d+\t$1\t$2\$" "$out" | head -1 | cut -f1; }
last() { grep -P "^\d+\t$1\t$2\$" "$out" | tail -1 | cut -f1; }
at() { grep -qP "^$1\t$2\t$3\$" "$out"; }
shown() { grep -qP "\tobject\t$1\t${2:-}" "$out"; }
# The restart's ad is asked as the old scene ends: on the new scene's first frame or the one
# before it.
at_restart() { at "$(($1 - 1))" "$2" "$3" || at "$1" "$2" "$3"; }
