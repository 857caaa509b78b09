#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, then every build run from there.
#   install_test.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/installed_runs.sh" "$@"
# A prefix other than the default, so nothing depends on /usr/local.
DESTDIR="$tmp/root" cmake --install "$build_dir" --prefix /opt/minigames > "$tmp/install.log" \
  || fail "install: $(cat "$tmp/install.log")"
check_installed "$tmp/root/opt/minigames"

# Without assets beside it the program says where it looked, and never falls back on the
# tree it was built from.
mkdir -p "$tmp/lone/bin"
cp "$tmp/root/opt/minigames/bin/minigames" "$tmp/lone/bin/"
if installed "$tmp/lone" --build stack --headless --frames 1 > "$tmp/lone.out" 2>&1; then
  fail "a program with no assets beside it ran: $(cat "$tmp/lone.out")"
fi
grep -q "no assets found: looked in $tmp/lone/share/minigames" "$tmp/lone.out" || fail "no clear refusal: $(cat "$tmp/lone.out")"
