#!/usr/bin/env bash
# Two builds of the same sources, each in a folder of its own, give byte-identical
# programs: no folder of the machine that built them is compiled in. The suite's own build
# is one of them when its app folder is given (the other is then a copy of the source tree
# built beside it, at a path of another length); else both are copies, one built inside
# its tree and one beside it. Only the two programs and what they link are built, as the
# package builds them.
#   reproducible_test.sh SOURCE_DIR [JOBS [BUILT_APP_DIR]]
set -euo pipefail
src=$1
jobs=${2:-2}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/source_copy.sh"

built=${3:-}
[ -n "$built" ] || { copy_source_tree "$src" "$tmp/a/src" || fail "could not copy the source tree"; }
copy_source_tree "$src" "$tmp/another-folder/minigames" || fail "could not copy the source tree"
build() {
  local source=$1 build=$2
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIGAMES_TESTS=OFF -DMINIGAMES_BENCH=OFF \
    > "$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log" >&2; fail "configure failed in $build"; }
  cmake --build "$build" --target minigames minigames-window -j "$jobs" > "$tmp/build.log" 2>&1 \
    || { tail -40 "$tmp/build.log" >&2; fail "build failed in $build"; }
}
[ -n "$built" ] || build "$tmp/a/src" "$tmp/a/src/build"
build "$tmp/another-folder/minigames" "$tmp/elsewhere/out"

for program in minigames minigames-window; do
  one=${built:-$tmp/a/src/build/app}/$program
  two=$tmp/elsewhere/out/app/$program
  # Named first, so a difference says where it comes from.
  for bin in "$one" "$two"; do
    if strings -a "$bin" | grep -F "$tmp"; then fail "$bin holds a folder of its build (above)"; fi
  done
  cmp -s "$one" "$two" || fail "the two builds of $program differ: $(cmp "$one" "$two" | head -1)"
done
echo "ok: both programs byte for byte the same from two folders"
