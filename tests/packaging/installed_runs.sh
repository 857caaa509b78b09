# Sourced by the packaging tests: checks an installed tree under PREFIX (the source tree
# and the build tree nowhere on its search path) and runs every build from it headless.
#   source .../installed_runs.sh BUILD_DIR SOURCE_DIR
#   check_installed PREFIX
# A failed check calls `fail MESSAGE` and exits 1.
set -euo pipefail
build_dir=$1
source_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the installed program from an empty folder, with a bare environment.
installed() {
  local prefix=$1
  shift
  mkdir -p "$tmp/cwd" "$tmp/home"
  (cd "$tmp/cwd" && env -i PATH=/usr/bin:/bin HOME="$tmp/home" "$prefix/bin/minigames" "$@")
}

check_installed() {
  local prefix=$1 assets=$1/share/minigames
  for f in bin/minigames bin/minigames-window share/minigames/fonts/DejaVuSans.ttf \
           share/applications/minigames.desktop share/icons/hicolor/256x256/apps/minigames.png \
           share/icons/hicolor/64x64/apps/minigames.png; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  grep -qx 'Exec=minigames' "$prefix/share/applications/minigames.desktop" || fail "the desktop entry does not start minigames"
  grep -qx 'Icon=minigames' "$prefix/share/applications/minigames.desktop" || fail "the desktop entry names no icon"
  [ "$(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/minigames.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] \
    || fail "the icon is not a PNG"
  if find "$assets" -name '*.py' | grep -q .; then fail "scene generators were installed"; fi
  # What the build adds to the assets (the font, pictures) goes with them.
  while IFS= read -r f; do
    [ -f "$assets/$f" ] || fail "$f of the build's assets is not installed"
  done < <(cd "$build_dir/assets" && find . -type f | sed 's|^\./||')
  # The index a phone needs, since packed assets cannot be listed, names every file.
  diff <(cd "$assets" && find . -type f ! -name assets.list | sed 's|^\./||' | LC_ALL=C sort) \
       <(LC_ALL=C sort "$assets/assets.list") > "$tmp/index.diff" || fail "assets.list is not the installed files: $(cat "$tmp/index.diff")"

  local builds
  builds=$(cd "$source_dir/builds" && ls *.json | sed 's/\.json$//')
  for b in $builds; do [ -f "$assets/builds/$b.json" ] || fail "build $b is not installed"; done
  installed "$prefix" validate > "$tmp/validate" 2>&1 || fail "validate: $(cat "$tmp/validate")"
  grep -q "in $assets\$" "$tmp/validate" || fail "validate read $(cat "$tmp/validate"), not $assets"
  installed "$prefix" --help > "$tmp/help"
  grep -q "found: $assets" "$tmp/help" || fail "--help does not name the assets it found ($assets)"

  for b in $builds; do
    installed "$prefix" --build "$b" --headless --ads instant --seconds 2 --data-dir "$tmp/data" > "$tmp/out" 2>"$tmp/err" \
      || fail "$b did not run: $(cat "$tmp/err" "$tmp/out")"
    grep -qP '^0\tscene\t' "$tmp/out" || fail "$b loaded no scene: $(head -5 "$tmp/out")"
    if grep -qP '^\d+\terror\t' "$tmp/out"; then fail "$b reported errors: $(grep -P '\terror\t' "$tmp/out")"; fi
  done
  # A picture goes through the window program installed beside it, the font from the assets.
  installed "$prefix" --headless --seconds 1 --screenshot "$tmp/hub.png" --data-dir "$tmp/data" > "$tmp/out" 2>"$tmp/err" \
    || fail "the screenshot run failed: $(cat "$tmp/err" "$tmp/out")"
  if grep -qP '^\d+\terror\t' "$tmp/out"; then fail "the screenshot run reported errors: $(grep -P '\terror\t' "$tmp/out")"; fi
  [ -s "$tmp/hub.png" ] || fail "no screenshot written"
  echo "ok: $(echo $builds | wc -w) builds ran from $prefix"
}
