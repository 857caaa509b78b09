#!/usr/bin/env bash
# The Debian package cpack makes: its dependencies, and every build run from it unpacked
# with dpkg -x.
#   deb_test.sh BUILD_DIR SOURCE_DIR
if ! command -v dpkg-deb > /dev/null; then echo "dpkg-deb not found: no Debian tools here"; exit 77; fi
source "$(dirname "$0")/installed_runs.sh" "$@"
cpack --config "$build_dir/CPackConfig.cmake" -B "$tmp/pkg" > "$tmp/cpack.log" 2>&1 || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pkg/minigames_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libbox2d2 libbullet; do
  grep -q "$lib" <<< "$depends" || fail "the package does not depend on $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = minigames ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
dpkg-deb -x "$deb" "$tmp/unpacked"
check_installed "$tmp/unpacked/usr"
