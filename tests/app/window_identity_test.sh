#!/usr/bin/env bash
# The real window under Xvfb is the one the desktop entry launches: its X11 class is the
# entry's StartupWMClass (docks group the window with its launcher by it), and the icon
# it shows is the collection's, pixel for pixel.
#   window_identity_test.sh MINIGAMES SOURCE_DIR
source "$(dirname "$0")/../support/window_drive.sh" "$1"
src=$2
command -v xprop > /dev/null || { echo "FAIL: xprop is needed (package x11-utils; scripts/install-deps --test)"; exit 1; }
drive <<SH
"$bin" --ads none --data-dir "$tmp/d" 2> "$tmp/err" &
pid=\$!
wait_for_window
xprop -id "\$win" WM_CLASS > "$tmp/class"
# The icon is set just after the window appears: wait for it a moment.
for i in \$(seq 50); do
  xprop -id "\$win" -notype 32c _NET_WM_ICON > "$tmp/icon"
  grep -q = "$tmp/icon" && break
  sleep 0.1
done
kill -TERM \$pid
wait \$pid || true
SH
fail() { echo "FAIL: $*"; cat "$tmp/err"; exit 1; }
wm_class=$(sed -n 's/^StartupWMClass=//p' "$src/packaging/minigames.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
# WM_CLASS is the instance name, then the class; docks compare the class.
grep -qx "WM_CLASS(STRING) = \"[^\"]*\", \"$wm_class\"" "$tmp/class" \
  || fail "the window's class is $(cat "$tmp/class"), the desktop entry's StartupWMClass $wm_class"
python3 - "$tmp/icon" "$src/packaging/minigames-64.png" <<'PY' || fail "the window's icon is not packaging/minigames-64.png"
import struct, sys, zlib
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("the window has no icon: " + text.strip())
shown = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
data = open(sys.argv[2], "rb").read()
width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
assert (depth, colour) == (8, 6), "the icon is not 8-bit RGBA"
idat, at = b"", 8
while at < len(data):
    (length,), kind = struct.unpack(">I", data[at:at + 4]), data[at + 4:at + 8]
    if kind == b"IDAT":
        idat += data[at + 8:at + 8 + length]
    at += 12 + length
raw = zlib.decompress(idat)
stride = 1 + 4 * width
rows = [raw[r * stride:(r + 1) * stride] for r in range(height)]
assert all(row[0] == 0 for row in rows), "the icon's rows are filtered; this check reads unfiltered rows only"
expected = [width, height] + [(row[i + 3] << 24) | (row[i] << 16) | (row[i + 1] << 8) | row[i + 2]
                              for row in rows for i in range(1, stride, 4)]
if shown != expected:
    sys.exit("shown %s values, first %s; the picture's %s, first %s" % (len(shown), shown[:4], len(expected), expected[:4]))
PY
echo "ok: class $wm_class, the collection's icon"
