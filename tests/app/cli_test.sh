#!/usr/bin/env bash
# The minigames command line as users run it: validation, headless output, scripts.
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A broken scene in another asset folder is named, and validation fails.
mkdir -p "$tmp/assets/builds" "$tmp/assets/scenes"
cat > "$tmp/assets/builds/broken.json" <<'JSON'
{"name": "broken", "scenes": [{"name": "Bad", "file": "scenes/bad.json"}]}
JSON
cat > "$tmp/assets/scenes/bad.json" <<'JSON'
{"scene": "Bad", "objects": [{"name": "Label", "components": [{"type": "TextLabel", "fontSize": "huge"}]}]}
JSON
if "$bin" validate --assets "$tmp/assets" 2> "$tmp/err"; then fail "validate passed a broken scene"; fi
grep -q 'scenes/bad.json: object "Label", component "TextLabel", field "fontSize": expected a number' "$tmp/err" \
  || fail "validate did not name the fault: $(cat "$tmp/err")"

# Scene data that is not even the right shape is an error, never a crash, in validation
# and in a headless run.
cat > "$tmp/assets/scenes/bad.json" <<'JSON'
{"scene": "Bad", "objects": [{"name": 5}, {"name": "Far", "position": [1e300, 0, 0],
  "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]}]}]}
JSON
rc=0; "$bin" validate --assets "$tmp/assets" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "validate of a misshapen scene exited $rc: $(cat "$tmp/err")"
grep -q 'scenes/bad.json: an object needs a non-empty "name"' "$tmp/err" || fail "nameless object not named: $(cat "$tmp/err")"
grep -q 'object "Far", field "transform": expected a number within the float range' "$tmp/err" \
  || fail "out-of-range position not named: $(cat "$tmp/err")"
rc=0; "$bin" --assets "$tmp/assets" --build broken --headless --frames 5 --data-dir "$tmp/data" > /dev/null 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "a headless run of a misshapen scene exited $rc: $(cat "$tmp/err")"

# A number beyond the range of a double is a named fault too, not an abort.
cat > "$tmp/assets/scenes/bad.json" <<'JSON'
{"scene": "Bad", "objects": [{"name": "Far", "position": [1e400, 0, 0]}]}
JSON
rc=0; "$bin" validate --assets "$tmp/assets" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] && grep -q 'scenes/bad.json: malformed JSON: a number beyond the range of a double' "$tmp/err" \
  || fail "validate of 1e400 exited $rc: $(cat "$tmp/err")"
rc=0; "$bin" --assets "$tmp/assets" --build broken --headless --frames 5 --data-dir "$tmp/data" > /dev/null 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "a headless run of a scene holding 1e400 exited $rc: $(cat "$tmp/err")"

# A value Box2D asserts on (a negative damping) is a named fault in validation, and a run
# of it ends with that line, not an abort in the physics library.
cat > "$tmp/assets/scenes/bad.json" <<'JSON'
{"scene": "Bad", "objects": [{"name": "Ball",
  "components": [{"type": "Rigidbody2D", "angularDrag": -1}, {"type": "CircleCollider2D", "radius": 0.5}]}]}
JSON
named='scenes/bad.json: object "Ball", component "Rigidbody2D", field "angularDrag": must be within 0 to 10000, got -1'
rc=0; "$bin" validate --assets "$tmp/assets" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] && grep -qF "$named" "$tmp/err" || fail "validate of a negative drag exited $rc: $(cat "$tmp/err")"
rc=0; "$bin" --assets "$tmp/assets" --build broken --headless --frames 5 --data-dir "$tmp/data" > /dev/null 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] && grep -qF "$named" "$tmp/err" || fail "a run of a negative drag exited $rc: $(cat "$tmp/err")"

# --assets names a folder of builds: one that is missing, or holds no builds/*.json, is a
# clear line and a non-zero exit, in a run as in validation, never the program's own hub.
mkdir -p "$tmp/nobuilds/builds" "$tmp/nobuilds/scenes"
echo '{}' > "$tmp/nobuilds/builds/notes.txt"
for case in "$tmp/missing:no such folder" "$tmp/nobuilds:no build profiles (builds/*.json) in it" \
            "/etc:no build profiles (builds/*.json) in it"; do
  dir=${case%%:*}; line="--assets $dir: ${case#*:}"
  for run in "--headless --frames 1" "--headless --build pins --frames 1" "validate"; do
    args=(--assets "$dir" $run --data-dir "$tmp/data")
    [ "$run" = validate ] && args=(validate --assets "$dir")
    rc=0; "$bin" "${args[@]}" > "$tmp/out" 2> "$tmp/err" || rc=$?
    [ "$rc" = 1 ] && [ "$(cat "$tmp/err")" = "$line" ] && [ ! -s "$tmp/out" ] \
      || fail "--assets $dir $run: exit $rc, out $(head -2 "$tmp/out"), error: $(cat "$tmp/err")"
  done
done

# With no display at all, the window and the hub end at once with one line.
for run in "" "--build pins"; do
  rc=0; env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin" $run --data-dir "$tmp/data" \
    > "$tmp/out" 2> "$tmp/err" || rc=$?
  [ "$rc" = 1 ] && [ "$(cat "$tmp/err")" = "no display: set DISPLAY, or run with --headless" ] \
    || fail "no display, '$run': exit $rc, error: $(cat "$tmp/err")"
done

# Values that cannot be meant are refused with a clear error and a non-zero exit.
mkdir -p "$tmp/folder"
for args in "--seconds nan" "--seconds inf" "--seconds -1" "--at nan" "--at -inf" "--seed -3" "--seed 1.5" \
            "--frames -1" "--frames 99999999999999999999999" "--script $tmp/folder" "--script $tmp/none.txt" \
            "--ad-fill 1.5" "--ad-fill nan" "--ad-delay -1" "--ad-interval inf"; do
  rc=0; timeout 20 "$bin" --build hub --headless --data-dir "$tmp/data" $args > /dev/null 2> "$tmp/err" || rc=$?
  [ "$rc" != 0 ] && [ "$rc" != 124 ] && [ -s "$tmp/err" ] || fail "$args: exit $rc, error: $(cat "$tmp/err")"
done
grep -q 'is a folder' <(timeout 20 "$bin" --build hub --headless --script "$tmp/folder" 2>&1) || fail "a folder as script is not named"
# A screenshot that cannot be written fails the run.
rc=0; "$bin" --build hub --headless --frames 2 --screenshot "$tmp/none/shot.png" --data-dir "$tmp/data" > "$tmp/out" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] && grep -q 'could not be written' "$tmp/err" || fail "a failed screenshot exited $rc: $(cat "$tmp/err")"
grep -qP '\terror\tscreenshot: cannot write' "$tmp/out" || fail "the screenshot failure has no error line"

# A script names objects with blanks in quotes.
printf '0.1 click "Main Camera"\n0.2 quit\n' > "$tmp/script.txt"
"$bin" --build hub --headless --script "$tmp/script.txt" --data-dir "$tmp/data" > "$tmp/out"
! grep -qP '\terror\t' "$tmp/out" || fail "quoted name: $(grep -P '\terror\t' "$tmp/out")"

# Headless: events are FRAME<TAB>KIND<TAB>TEXT; a script fault is an error line and the run goes on.
printf '0.1 click Nobody\n0.2 quit\n' > "$tmp/script.txt"
"$bin" --build hub --headless --script "$tmp/script.txt" --dump-scene --data-dir "$tmp/data" > "$tmp/out"
grep -qP '^0\tscene\tHub 0$' "$tmp/out" || fail "no scene line: $(head "$tmp/out")"
grep -qP '^7\terror\tscript line 1: click: no active object named "Nobody"$' "$tmp/out" || fail "no script error line"
grep -qP '^12\tobject\tCanvas/Header/Title\t[-0-9. ]+\tMini Games$' "$tmp/out" || fail "no dumped label: $(grep object "$tmp/out" | head)"

# --frames 0 ends at once, on the scene as loaded.
"$bin" --build hub --headless --frames 0 --dump-scene --data-dir "$tmp/data" > "$tmp/out"
grep -qP '^0\tobject\tCanvas/Header/Title\t' "$tmp/out" || fail "--frames 0 dumped no scene: $(head "$tmp/out")"
! grep -qvP '^0\t' "$tmp/out" || fail "--frames 0 ran frames: $(grep -vP '^0\t' "$tmp/out" | head -3)"

# Options that only a headless run honours are refused without --headless, not ignored.
# (The dumps are a window's too, and --record is a window's only.)
rc=0; "$bin" --build hub --headless --frames 1 --record "$tmp/rec.txt" --data-dir "$tmp/data" 2> "$tmp/err" > /dev/null || rc=$?
[ "$rc" = 2 ] && grep -q 'records a window' "$tmp/err" || fail "--record with --headless: exit $rc $(cat "$tmp/err")"
for flag in "--frames 1" "--seconds 1"; do
  rc=0; "$bin" --build hub $flag 2> "$tmp/err" > /dev/null || rc=$?
  [ "$rc" = 2 ] && grep -q 'need --headless' "$tmp/err" || fail "$flag without --headless: exit $rc $(cat "$tmp/err")"
done

# The real pin game's scene in a build that does not list "Dartwheel", with the wheel's
# tag changed: validation names the restart scene and the tag its components look up.
rm -f "$tmp/assets/builds/"*.json
mkdir -p "$tmp/assets/scenes/pins"
sed -e 's/"scene": "Dartwheel"/"scene": "Arcade"/' -e 's/"tag": "Rotator"/"tag": "Wheel"/' \
  "$src/../../scenes/pins/dartwheel.json" > "$tmp/assets/scenes/pins/arcade.json"
cat > "$tmp/assets/builds/arcade.json" <<'JSON'
{"name": "arcade", "scenes": [{"name": "Arcade", "file": "scenes/pins/arcade.json"}]}
JSON
rc=0; "$bin" validate --assets "$tmp/assets" 2> "$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "validate of a pin build without Dartwheel exited $rc: $(cat "$tmp/err")"
grep -qF 'builds/arcade.json: scenes/pins/arcade.json: object "GameManager", component "PinManager": loads the scene "Dartwheel", which the build does not list' "$tmp/err" \
  || fail "missing restart scene not named: $(cat "$tmp/err")"
grep -qF 'component "PinMovement": tests the tag "Rotator", which no object in the build'"'"'s scenes carries' "$tmp/err" \
  || fail "missing tag not named: $(cat "$tmp/err")"

# --stats ends a headless run with what it cost, as "stats" lines of the last frame.
"$bin" --build pins --headless --frames 30 --stats --data-dir "$tmp/data" > "$tmp/out"
grep -qP '^30\tstats\tframes 30, mean [0-9.]+ ms, 99th percentile [0-9.]+ ms, worst [0-9.]+ ms$' "$tmp/out" \
  || fail "no frame statistics: $(grep stats "$tmp/out")"
# ... and the slowest frames, each by its game frame, with the phases that took its time.
grep -qP '^30\tstats\tslowest frames: [0-9]+ [0-9.]+ ms( \((input|start|fixed update|physics|press|update|routines|late update|draw|end of frame|build) [0-9.]+(, [a-z ]+ [0-9.]+)*\))?(, [0-9]+ [0-9.]+ ms.*)?$' "$tmp/out" \
  || fail "no slowest frames: $(grep stats "$tmp/out")"
grep -qP '^30\tstats\tobjects [1-9][0-9]*, bodies [1-9][0-9]*, peak memory [0-9.]+ MB, start to first frame [0-9.]+ ms$' "$tmp/out" \
  || fail "no end statistics: $(grep stats "$tmp/out")"
! "$bin" --build pins --headless --frames 30 --data-dir "$tmp/data" | grep -q stats || fail "stats without --stats"

# A build that is not there is a clear error and a non-zero exit.
if "$bin" --build nothing --headless --frames 1 2> "$tmp/err" > /dev/null; then fail "a missing build ran"; fi
grep -q 'builds/nothing.json: no such build profile' "$tmp/err" || fail "unclear missing-build error"
echo ok
