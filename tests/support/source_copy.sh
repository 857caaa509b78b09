# Sourced by tests that build a copy of the source tree: copy_source_tree SRC DEST copies
# the tree as committed and as edited (tracked and new files, not ignored ones such as
# build folders) into DEST.
copy_source_tree() {
  local src=$1 dest=$2
  mkdir -p "$dest"
  if git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$dest" 2> /dev/null || true)
  else
    (cd "$src" && tar --exclude='./build*' -cf - .) | (cd "$dest" && tar -xf -)
  fi
  [ -f "$dest/CMakeLists.txt" ]
}
