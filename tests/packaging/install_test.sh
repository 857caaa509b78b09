#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, then every build run from there.
#   install_test.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/installed_runs.sh" "$@"
# A prefix other than the default, so nothing depends on /usr/local.
DESTDIR="$tmp/root" cmake --install "$build_dir" --prefix /opt/minigames > "$tmp/install.log" \
  || fail "install: $(cat "$tmp/install.log")"
check_installed "$tmp/root/opt/minigames"
