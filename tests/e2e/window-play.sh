#!/usr/bin/env bash
# The sample game in a real window: a virtual X display (Xvfb), the game
# started on the sample's folder, arrow keys sent to its window by xdotool
# while it runs, then the window closed as a player closes it, and a clean
# end with the last frame written.
#
#   window-play.sh BRENIC GAME_DIR OUT_DIR
#
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
brenic=$1 game=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool is missing"; exit 77; }
mkdir -p "$out"
rm -f "$out/window.png" "$out/game.log"
. "$(dirname "$0")/x-display.sh"
start_display 640x480 "$out/xvfb.log"

# At most 300 frames (about five seconds at 65 per second); the window is
# closed once the keys are sent.
DISPLAY=$display SDL_AUDIODRIVER=dummy "$brenic" --game "$game" --frames 300 --screenshot "$out/window.png" \
  >"$out/game.log" 2>&1 &
game_pid=$!
window=$(game_window "$game_pid")
if [ -n "$window" ]; then
  DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
  for key in Right Right Down Up Left; do
    DISPLAY=$display xdotool keydown --window "$window" "$key"
    sleep 0.2
    DISPLAY=$display xdotool keyup --window "$window" "$key"
  done
  quit "the game"
else
  fail "the game's window did not appear"
  ended "the game"
fi
cat "$out/game.log"
[ -s "$out/window.png" ] || fail "no last frame in $out/window.png"
[ "$failures" -eq 0 ] || exit 1
echo "played in a window on $display; the last frame is in $out/window.png"
