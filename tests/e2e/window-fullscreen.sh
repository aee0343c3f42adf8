#!/usr/bin/env bash
# The sample game in full screen under a window manager (openbox on Xvfb):
# a copy of the game that starts in full screen fills the screen with black
# bands beside it; the window manager ends full screen and the game draws
# its window's layout again; the game's own keys (F11, Escape) enter and
# leave full screen. What the screen shows is read with xwd.
#
#   window-fullscreen.sh BRENIC GAME_DIR OUT_DIR
#
# Exit 77 (skipped) when Xvfb, xdotool, openbox, wmctrl or xwd is missing.
set -euo pipefail
brenic=$1 game=$2 out=$3
for tool in Xvfb xdotool openbox wmctrl xwd; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
mkdir -p "$out"
rm -rf "$out/game" "$out"/*.xwd "$out/fullscreen.png" "$out/game.log"
. "$(dirname "$0")/x-display.sh"

# The game, set to start in full screen.
cp -r "$game" "$out/game"
sed -i '0,/{/s//{\n  "startInFullScreen": true,/' "$out/game/config/game-config.json"

start_display 1024x768 "$out/xvfb.log"
DISPLAY=$display openbox >"$out/openbox.log" 2>&1 &
for _ in $(seq 50); do
  DISPLAY=$display wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
size_of() { DISPLAY=$display xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
# Waits until the window has the size, at most three seconds.
wait_for_size() {
  for _ in $(seq 60); do
    [ "$(size_of "$1")" = "$2" ] && { sleep 0.5; return 0; }
    sleep 0.05
  done
  fail "the window is $(size_of "$1"), not $2"
}
expect_pixel() {
  local dump=$1 x=$2 y=$3 want=$4 what=$5 got
  got=$(xwd_pixel "$dump" "$x" "$y")
  [ "$got" = "$want" ] || fail "$what: the pixel ($x, $y) of $(basename "$dump") is $got, not $want"
}
# In full screen at 1.5 times, centred: the game covers x 152 to 871 and
# y 60 to 707; the bands around it have the stage's colour, black.
expect_full_screen() {
  local dump="$out/$1.xwd"
  DISPLAY=$display xwd -root -silent >"$dump"
  expect_pixel "$dump" 10 10 000000 "the band above the game"
  expect_pixel "$dump" 1020 700 000000 "the band right of the game"
  [ "$(xwd_pixel "$dump" 512 384)" != 000000 ] || fail "no game in the middle of the screen"
}
# In the window at 1 to 1: the stone wall of the meadow's fifth row and its
# left column, as every frame of the scene shows them.
expect_windowed() {
  local dump="$out/$1.xwd"
  DISPLAY=$display xwd -id "$window" -silent >"$dump"
  expect_pixel "$dump" 8 88 c0d0dc "the wall's top row"
  expect_pixel "$dump" 472 88 c0d0dc "the wall's top row, right"
  expect_pixel "$dump" 0 300 94b0c2 "the left wall"
}

# 650 frames at 65 per second: about ten seconds.
DISPLAY=$display SDL_AUDIODRIVER=dummy "$brenic" --game "$out/game" --frames 650 \
  --screenshot "$out/fullscreen.png" >"$out/game.log" 2>&1 &
game_pid=$!
window=$(game_window "$game_pid")
if [ -n "$window" ]; then
  wait_for_size "$window" 1024x768
  expect_full_screen started
  # The window manager ends full screen.
  DISPLAY=$display wmctrl -i -r "$window" -b remove,fullscreen
  wait_for_size "$window" 480x432
  expect_windowed left-by-the-window-manager
  # The game's own keys.
  DISPLAY=$display xdotool windowactivate --sync "$window" 2>/dev/null || true
  DISPLAY=$display xdotool key F11
  wait_for_size "$window" 1024x768
  expect_full_screen entered-by-F11
  DISPLAY=$display xdotool key Escape
  wait_for_size "$window" 480x432
  expect_windowed left-by-Escape
else
  fail "the game's window did not appear"
fi
status=0
wait "$game_pid" || status=$?
cat "$out/game.log"
[ "$status" -eq 0 ] || fail "the game ended with $status"
[ "$(grep -c 'Set fullScreen: false' "$out/game.log")" -eq 2 ] || fail "the game did not leave full screen twice"
[ -s "$out/fullscreen.png" ] || fail "no last frame in $out/fullscreen.png"
[ "$failures" -eq 0 ] || exit 1
echo "full screen entered and left in a window on $display; the screens are in $out"
