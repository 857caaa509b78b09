#!/usr/bin/env bash
# Adding a game touches nothing but its own files: in a copy of the source tree, a
# throw-away game folder, its scene and its build profile are added, the executable is
# built, and the new profile is checked by `validate`, listed by the hub under its own
# title and opened from there, with its component running.
# Usage: add_game_test.sh SOURCE_DIR [JOBS]
set -euo pipefail
src=$1
jobs=${2:-2}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The tree as committed and as edited, without build folders.
source "$(dirname "$0")/../support/source_copy.sh"
copy=$tmp/src
copy_source_tree "$src" "$copy" || fail "could not copy the source tree"

# The game folder: one component and its registration.
game=$copy/game/arcade/throwaway
mkdir -p "$game"
cat > "$game/CMakeLists.txt" <<'CMAKE'
minigames_add_game(throwaway REGISTER registerThrowawayComponents)
CMAKE
cat > "$game/throwaway_beacon.h" <<'CPP'
#pragma once
#include <string>
#include "platform/core/component.h"
namespace game {
class ThrowawayBeacon : public engine::Component {
 public:
  std::string message = "unset";
  void onStart() override;
};
}  // namespace game
CPP
cat > "$game/throwaway_beacon.cpp" <<'CPP'
#include "game/arcade/throwaway/throwaway_beacon.h"
#include "platform/core/world.h"
namespace game {
void ThrowawayBeacon::onStart() { world().log().info("beacon: " + message); }
}  // namespace game
CPP
cat > "$game/throwaway_components.cpp" <<'CPP'
#include "game/arcade/throwaway/throwaway_beacon.h"
#include "platform/data/registry.h"
void registerThrowawayComponents(engine::ComponentRegistry& r) {
  r.add<game::ThrowawayBeacon>("ThrowawayBeacon").field("message", &game::ThrowawayBeacon::message);
}
CPP
mkdir -p "$copy/scenes/throwaway"
cat > "$copy/scenes/throwaway/beacon.json" <<'JSON'
{"scene": "Beacon", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Beacon", "components": [{"type": "ThrowawayBeacon", "message": "the throw-away game runs"}]}]}
JSON
cat > "$copy/builds/throwaway.json" <<'JSON'
{"name": "throwaway", "title": "Throw-away Game",
 "scenes": [{"name": "Beacon", "file": "scenes/throwaway/beacon.json"}]}
JSON

# Only what playing needs, unoptimised: this checks how the pieces meet, not speed.
cmake -S "$copy" -B "$tmp/build" -DMINIGAMES_TESTS=OFF -DMINIGAMES_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 > "$tmp/configure.log" 2>&1 \
  || { cat "$tmp/configure.log" >&2; fail "configure failed"; }
cmake --build "$tmp/build" --target minigames -j "$jobs" > "$tmp/build.log" 2>&1 \
  || { tail -40 "$tmp/build.log" >&2; fail "build failed"; }
bin=$tmp/build/app/minigames

"$bin" validate --assets "$copy" > "$tmp/validate" 2>&1 || fail "validate: $(cat "$tmp/validate")"
builds=$(ls "$copy"/builds/*.json | wc -l)
grep -q "^ok: $builds build profiles" "$tmp/validate" || fail "validate did not check $builds profiles: $(cat "$tmp/validate")"

# A scene naming a field the component lacks is refused, so validate really read it.
cp "$copy/scenes/throwaway/beacon.json" "$tmp/beacon.json"
sed -i 's/"message"/"mesage"/' "$copy/scenes/throwaway/beacon.json"
if "$bin" validate --assets "$copy" 2> "$tmp/err"; then fail "validate passed an unknown field"; fi
grep -q 'scenes/throwaway/beacon.json: .*ThrowawayBeacon.*mesage' "$tmp/err" || fail "fault not named: $(cat "$tmp/err")"
cp "$tmp/beacon.json" "$copy/scenes/throwaway/beacon.json"

printf '0.2 click throwaway\n0.5 quit\n' > "$tmp/script.txt"
"$bin" --assets "$copy" --headless --ads none --script "$tmp/script.txt" --dump-scene --data-dir "$tmp/data" \
  > "$tmp/out" 2>&1 || fail "headless run failed: $(cat "$tmp/out")"
grep -qP '\terror\t' "$tmp/out" && fail "the run reported errors: $(grep -P '\terror\t' "$tmp/out")"
grep -qP '^\d+\tlog\topen throwaway$' "$tmp/out" || fail "the hub did not open the new build: $(cat "$tmp/out")"
grep -qP '^\d+\tscene\tBeacon 0$' "$tmp/out" || fail "the new scene did not load"
grep -qP '^\d+\tlog\tbeacon: the throw-away game runs$' "$tmp/out" || fail "the new component did not run"

# The hub lists it by its title before it is opened.
"$bin" --assets "$copy" --headless --ads none --frames 2 --dump-scene --data-dir "$tmp/data" > "$tmp/hub"
grep -qP '\tobject\tCanvas/Games/Grid/throwaway/Title\t.*\tThrow-away Game$' "$tmp/hub" \
  || fail "the hub does not list the new build by its title: $(grep object "$tmp/hub")"
echo "ok: the throw-away game was built, validated, listed and opened"
