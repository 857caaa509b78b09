# Sourced by the packaging tests: checks an installed tree under PREFIX (the source tree
# and the build tree nowhere on its search path) and runs every build from it headless.
#   source .../installed_runs.sh BUILD_DIR SOURCE_DIR
#   check_installed PREFIX [PROGRAM_FOLDER]    # the programs' folder under PREFIX, default bin
# A failed check calls `fail MESSAGE` and exits 1.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the installed program from an empty folder, with a bare environment.
programs=bin
installed() {
  local prefix=$1
  shift
  mkdir -p "$tmp/cwd" "$tmp/home"
  (cd "$tmp/cwd" && env -i PATH=/usr/bin:/bin HOME="$tmp/home" "$prefix/$programs/minigames" "$@")
}

check_installed() {
  local prefix=$1 assets=$1/share/minigames
  programs=${2:-bin}
  for f in $programs/minigames $programs/minigames-window \
           share/applications/minigames.desktop share/icons/hicolor/256x256/apps/minigames.png \
           share/icons/hicolor/64x64/apps/minigames.png share/doc/minigames/copyright \
           share/doc/minigames/changelog.gz share/man/man6/minigames.6.gz; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  [ "$(readlink "$prefix/share/man/man6/minigames-window.6.gz")" = minigames.6.gz ] \
    || fail "the manual page of minigames-window is not a link to minigames.6.gz"
  # The font is the system's (fonts-dejavu-core), not a second copy.
  if find "$prefix" -iname '*.ttf' | grep -q .; then fail "a font was installed: $(find "$prefix" -iname '*.ttf')"; fi
  grep -q 'Permission is hereby granted' "$prefix/share/doc/minigames/copyright" || fail "the copyright file holds no licence"
  # One version everywhere: the programs', the changelog's and the manual page's.
  local version
  version=$(sed -n '1s/^minigames (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
  installed "$prefix" --version > "$tmp/version" || fail "--version exits with status $?: $(cat "$tmp/version")"
  [ "$(cat "$tmp/version")" = "minigames $version" ] || fail "--version says $(cat "$tmp/version"), not minigames $version"
  [ "$(cat "$tmp/version")" = "$(gzip -dc "$prefix/share/man/man6/minigames.6.gz" | sed -n 's/^\.TH [^ ]* "6" "[^"]*" "\([^"]*\)".*/\1/p')" ] \
    || fail "the manual page is not of $(cat "$tmp/version")"
  "$prefix/$programs/minigames-window" --version > "$tmp/version" || fail "minigames-window --version exits with status $?"
  [ "$(cat "$tmp/version")" = "minigames-window $version" ] || fail "minigames-window --version says $(cat "$tmp/version")"
  grep -qx 'Exec=minigames' "$prefix/share/applications/minigames.desktop" || fail "the desktop entry does not start minigames"
  grep -qx 'Icon=minigames' "$prefix/share/applications/minigames.desktop" || fail "the desktop entry names no icon"
  desktop-file-validate "$prefix/share/applications/minigames.desktop" > "$tmp/desktop" 2>&1 \
    || fail "desktop-file-validate: $(cat "$tmp/desktop")"
  [ "$(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/minigames.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] \
    || fail "the icon is not a PNG"
  if find "$assets" -name '*.py' | grep -q .; then fail "scene generators were installed"; fi
  # What the build adds to the assets (the hub's pictures) goes with them.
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
  # The help, and so the manual page made from it, names no folder of the machine that built it.
  installed "$prefix" --help > "$tmp/help"
  if grep -F -e "$build_dir" -e "$source_dir" "$tmp/help"; then fail "--help names the build or source tree"; fi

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
