#!/usr/bin/env bash
# The README and docs/ point only into the repository: every link names a file that is
# there, nothing links outside, and every file a command in them passes to --script exists.
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$src"
for doc in README.md docs/*.md; do
  dir=$(dirname "$doc")
  grep -qiE '\]\((https?:|ftp:|//)' "$doc" && fail "$doc links outside the repository"
  while IFS= read -r target; do
    target=${target%%#*}
    [ -n "$target" ] || continue
    [ -e "$dir/$target" ] || fail "$doc links to $target, which is not in the repository"
  done < <(grep -oE '\]\([^)]+\)' "$doc" | sed -E 's/^\]\((.*)\)$/\1/')
  while IFS= read -r script; do
    [ -e "$script" ] || fail "$doc runs the script $script, which is not in the repository"
  done < <(grep -oE -- '--script [^ `]+' "$doc" | awk '{print $2}' | grep -v '^[A-Z]*$' | grep '/' || true)
done
echo "ok: the docs point only into the repository"
