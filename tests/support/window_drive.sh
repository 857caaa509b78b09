# Sourced by the tests that drive the real window under Xvfb through the X server.
#   source .../window_drive.sh MINIGAMES
#   drive <<SH
#   "\$bin" --build pins ... &
#   pid=\$!
#   wait_for_window           # sets \$win, the program's window
#   wait_for_file "$tmp/x.png"
#   SH
# `drive` runs its script in a fresh X server (dummy audio), with those two waits defined
# and `set -e`; XVFB_SCREEN (WIDTHxHEIGHT) sizes the X screen. Skips the test when
# Xvfb or xdotool is missing.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: Xvfb and xdotool are needed (packages xvfb, xdotool)"; exit 0
fi
with_xvfb=$(dirname "${BASH_SOURCE[0]}")/with_xvfb.sh

drive() {
  cat > "$tmp/drive.sh" <<'SH'
set -e
# A loaded machine may take a while to open the window, or to reach a screenshot's time.
wait_for_window() {
  for i in $(seq 150); do win=$(xdotool search --name Minigames 2>/dev/null | head -1) && [ -n "$win" ] && break; sleep 0.1; done
  [ -n "$win" ] || { echo "no window"; kill "$pid"; exit 1; }
}
wait_for_file() {
  for i in $(seq 200); do [ -f "$1" ] && break; sleep 0.1; done
  sleep 0.2
}
SH
  cat >> "$tmp/drive.sh"
  SDL_AUDIODRIVER=dummy "$with_xvfb" "${XVFB_SCREEN:-900x1400}" bash "$tmp/drive.sh"
}
