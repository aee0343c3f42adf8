#!/usr/bin/env bash
# The sample game in full screen, first on a display without a window
# manager (F11 and Escape: the window itself covers the screen and comes
# back), then under one (openbox on Xvfb): a copy of the game that starts
# in full screen fills the screen with black bands beside it; the window
# manager ends full screen and the game draws its window's layout again;
# the game's own keys (F11, Escape) enter and leave full screen. What the
# screen shows is read with xwd.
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

size_of() { DISPLAY=$display xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
# Waits until the window has the size, at most three seconds.
wait_for_size() {
  for _ in $(seq 60); do
    [ "$(size_of "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "the window is $(size_of "$1"), not $2"
}
# pixels DUMP X Y WANT WHAT [X Y WANT WHAT]...: each pixel has the colour
# WANT (or, with WANT "!RRGGBB", any other), the dump read once; says what
# differs first when $loud is set.
pixels() {
  local file=$1 points=() got i=0
  shift
  local checks=("$@")
  for ((i = 0; i < ${#checks[@]}; i += 4)); do points+=("${checks[i]}" "${checks[i + 1]}"); done
  mapfile -t got < <(xwd_pixels "$file" "${points[@]}")
  for ((i = 0; i < ${#checks[@]}; i += 4)); do
    local c=${got[i / 4]:-} want=${checks[i + 2]}
    if [ "${want#!}" != "$want" ]; then [ -n "$c" ] && [ "$c" != "${want#!}" ] && continue; else [ "$c" = "$want" ] && continue; fi
    [ -n "${loud:-}" ] &&
      fail "${checks[i + 3]}: the pixel (${checks[i]}, ${checks[i + 1]}) of $(basename "$file") is $c, not $want"
    return 1
  done
}
# In full screen at 1.5 times, centred: the game covers x 152 to 871 and
# y 60 to 707; the bands around it have the stage's colour, black.
full_screen_shown() {
  DISPLAY=$display xwd -root -silent >"$1"
  pixels "$1" 10 10 000000 "the band above the game" \
    1020 700 000000 "the band right of the game" \
    512 384 '!000000' "the game in the middle of the screen"
}
# In the window at 1 to 1: the stone wall of the meadow's fifth row and its
# left column, as every frame of the scene shows them.
windowed_shown() {
  DISPLAY=$display xwd -id "$window" -silent >"$1"
  pixels "$1" 8 88 c0d0dc "the wall's top row" \
    472 88 c0d0dc "the wall's top row, right" \
    0 300 94b0c2 "the left wall"
}
# expect CHECK NAME: the screen passes the check within five seconds (the
# game draws its next frames meanwhile); the last dump is $out/NAME.xwd.
expect() {
  for _ in $(seq 20); do
    "$1" "$out/$2.xwd" && return 0
    sleep 0.25
  done
  loud=1 "$1" "$out/$2.xwd" || true
}

# Without a window manager nobody grants full screen: F11 makes the window
# cover the screen itself, Escape puts it back; then the window is closed.
DISPLAY=$display SDL_AUDIODRIVER=dummy "$brenic" --game "$game" --frames 2000 >"$out/bare.log" 2>&1 &
game_pid=$!
window=$(game_window "$game_pid")
if [ -n "$window" ]; then
  wait_for_size "$window" 480x432
  # The meadow drawn: its behaviours hear the keys.
  expect windowed_shown bare-started
  DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
  DISPLAY=$display xdotool key F11
  wait_for_size "$window" 1024x768
  expect full_screen_shown bare-F11
  DISPLAY=$display xdotool key Escape
  wait_for_size "$window" 480x432
  expect windowed_shown bare-Escape
else
  fail "the game's window did not appear without a window manager"
fi
quit "the game without a window manager"

DISPLAY=$display openbox >"$out/openbox.log" 2>&1 &
for _ in $(seq 50); do
  DISPLAY=$display wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done

# At most 2000 frames (half a minute at 65 per second); the window is closed
# as a player closes it once the checks are done.
DISPLAY=$display SDL_AUDIODRIVER=dummy "$brenic" --game "$out/game" --frames 2000 \
  --screenshot "$out/fullscreen.png" >"$out/game.log" 2>&1 &
game_pid=$!
window=$(game_window "$game_pid")
if [ -n "$window" ]; then
  wait_for_size "$window" 1024x768
  expect full_screen_shown started
  # The window manager ends full screen.
  DISPLAY=$display wmctrl -i -r "$window" -b remove,fullscreen
  wait_for_size "$window" 480x432
  expect windowed_shown left-by-the-window-manager
  # The game's own keys.
  DISPLAY=$display xdotool windowactivate --sync "$window" 2>/dev/null || true
  DISPLAY=$display xdotool key F11
  wait_for_size "$window" 1024x768
  expect full_screen_shown entered-by-F11
  DISPLAY=$display xdotool key Escape
  wait_for_size "$window" 480x432
  expect windowed_shown left-by-Escape
  DISPLAY=$display wmctrl -i -c "$window"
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
