#!/usr/bin/env bash
# The Debian package cpack makes: lintian finds nothing to say against it (no error, no
# warning), its fields and dependencies, and every build run from it unpacked with dpkg -x,
# from another folder.
#   deb_test.sh BUILD_DIR SOURCE_DIR
if ! command -v dpkg-deb > /dev/null; then echo "dpkg-deb not found: no Debian tools here"; exit 77; fi
source "$(dirname "$0")/installed_runs.sh" "$@"
command -v lintian > /dev/null || fail "lintian not found (scripts/install-deps --test)"
cpack --config "$build_dir/CPackConfig.cmake" -B "$tmp/pkg" > "$tmp/cpack.log" 2>&1 || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pkg/minigames_*.deb)

# Overrides, were there any, would need a reason in the package; there are none.
lintian --fail-on error,warning "$deb" > "$tmp/lintian" 2>&1 \
  || fail "lintian: $(grep -v 'not recommended' "$tmp/lintian")"
if grep -qE '^[EW]: ' "$tmp/lintian"; then fail "lintian: $(cat "$tmp/lintian")"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = minigames ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
[ "$(field Version)" = "$(sed -n '1s/^minigames (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")" ] \
  || fail "version $(field Version) is not the changelog's"
for lib in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libbox2d2 libbullet; do
  grep -q "$lib" <<< "$(field Depends)" || fail "the package does not depend on $lib: $(field Depends)"
done
# The extended description is the text of packaging/description.
[ "$(field Description | tail -n +2 | sed 's/^ //; s/^\.$//')" = "$(cat "$source_dir/packaging/description")" ] \
  || fail "the extended description is not packaging/description: $(field Description)"
if dpkg-deb -c "$deb" | grep -q ' \./usr/bin/'; then fail "programs in /usr/bin: $(dpkg-deb -c "$deb" | grep ' \./usr/bin/')"; fi

dpkg-deb -x "$deb" "$tmp/unpacked"
check_installed "$tmp/unpacked/usr" games
