#!/usr/bin/env bash
# The map editor in a real window on a virtual X display (Xvfb), used as a
# map maker uses it, with keys and mouse clicks from xdotool, on a copy of
# the isometric game: "edmap NEW" and its three answers, a sector defined
# from the menu, a floor painted with a row of walls and the start flag,
# the sector AI map built, saved (the field that takes the sector's name
# dark, its typed text light); an export named ../x refused; Escape and
# Yes, the console booting again; "edmap Atrium", painted and saved;
# "ysedit chime": the sound editor's menu, export field, buttons and Yes
# clicked over its graphs' column, a name of the game's refused, a
# coefficient stored, nothing of it left on the console's screen; "reboot"
# and "exit". A second run plays the new map, made the game's start map, and
# walks in it.
#
#   window-map-editor.sh BRENIC GAME_DIR OUT_DIR
#
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
brenic=$1 source_game=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool is missing"; exit 77; }
mkdir -p "$out"
rm -rf "$out/saves" "$out/game" "$out"/*.png "$out"/*.log
cp -r "$source_game" "$out/game"
game=$out/game data=$out/game/assets/data
. "$(dirname "$0")/x-display.sh"
start_display 640x480 "$out/xvfb.log"

# Keys some frames apart: two presses of one key in one update step count
# once, and a loaded machine of two cores draws few frames a second.
key_delay=250 type_delay=150
# The box: Tab held while the arrows move the cursor. The editor takes the
# keys of one update step control by control, the arrows before Tab: Tab is
# held alone for a second first.
spanned() {
  DISPLAY=$display xdotool keydown --window "$window" Tab
  pause 1
  key "$@"
  pause 0.5
  DISPLAY=$display xdotool keyup --window "$window" Tab
  pause 0.5
}
# A click of the mouse at the window's pixel (x, y): the menu bar's titles
# and items, the dialogs' buttons and fields stand where the editor places
# them in its 480 x 272 screen. The click waits until the game has drawn
# the pointer's move (an element lit under it), and what comes next until
# it has drawn what the click changed (a menu opened or closed, a dialog, a
# field that takes the keys): a move and a click taken in one update step
# would give the click to the element the pointer left. A move or a click
# whose effect is not seen is given as long as a loaded machine's frames
# take.
click() {
  dump before-move
  DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2"
  drawn_since before-move 500
  dump before-click
  DISPLAY=$display xdotool click 1
  drawn_since before-click 800
}
# The window's picture, dumped into $out/NAME.xwd.
dump() { DISPLAY=$display xwd -id "$window" -silent >"$out/$1.xwd"; }
# Waits until the window's picture differs from the dump NAME, at most
# MILLISECONDS stretched with the load.
drawn_since() {
  local now end
  now=$(date +%s%3N) end=$((now + $(paced "$2")))
  while [ "$now" -lt "$end" ]; do
    sleep 0.05
    dump drawn
    cmp -s "$out/$1.xwd" "$out/drawn.xwd" || return 0
    now=$(date +%s%3N)
  done
}
# No orange bar of a played sample on the sound editor's first graph at the
# columns X...: the clicks there were the menu's, a dialog's or a button's.
unplayed() {
  local file=$out/$1.xwd x y dx points=() columns=() got i
  shift
  for x in "$@"; do
    for y in $(seq 32 8 112); do
      for dx in -1 0 1; do
        points+=($((x + dx)) "$y") columns+=("$x")
      done
    done
  done
  mapfile -t got < <(xwd_pixels "$file" "${points[@]}")
  for i in "${!columns[@]}"; do
    if [ "${got[i]:-}" = cc4400 ]; then
      fail "the click at x ${columns[i]} played a sample"
      return 1
    fi
  done
}
# The pixels of the box from (X0, Y0) to (X1, Y1), every fourth, the same in
# two dumps.
same_box() {
  local x y points=() a b i
  for y in $(seq "$4" 4 "$6"); do
    for x in $(seq "$3" 4 "$5"); do
      points+=("$x" "$y")
    done
  done
  mapfile -t a < <(xwd_pixels "$out/$1.xwd" "${points[@]}")
  mapfile -t b < <(xwd_pixels "$out/$2.xwd" "${points[@]}")
  for ((i = 0; i < ${#points[@]} / 2; i++)); do
    [ -n "${a[i]:-}" ] && [ "${a[i]}" = "${b[i]:-}" ] ||
      { fail "$7 at (${points[2 * i]}, ${points[2 * i + 1]})"; return 1; }
  done
}
# The luminances (0 to 255) of pixels of a dump: NAME X Y [X Y]...
luminances() {
  local name=$1 c
  shift
  xwd_pixels "$out/$name.xwd" "$@" | while read -r c; do
    if [ "$c" = outside ]; then echo -1; continue; fi
    echo $(((299 * 16#${c:0:2} + 587 * 16#${c:2:2} + 114 * 16#${c:4:2}) / 1000))
  done
}
# A text field that takes the keys, from (X0, Y0) to (X1, Y1) in the dump,
# its text from X0 to XT: a dark fill and light letters on it.
readable() {
  local name=$1 x0=$2 y0=$3 x1=$4 y1=$5 xt=$6 x y light=0 points=() lum i
  for x in $(seq $((xt + 8)) 12 "$x1"); do
    points+=("$x" "$y0" "$x" "$y1")
  done
  mapfile -t lum < <(luminances "$name" "${points[@]}")
  for ((i = 0; i < ${#points[@]} / 2; i++)); do
    [ "${lum[i]:--1}" -ge 0 ] && [ "${lum[i]}" -lt 48 ] ||
      { fail "the field's fill at (${points[2 * i]}, ${points[2 * i + 1]}) is not dark"; return 1; }
  done
  points=()
  for y in $(seq "$y0" "$y1"); do
    for x in $(seq "$x0" "$xt"); do
      points+=("$x" "$y")
    done
  done
  mapfile -t lum < <(luminances "$name" "${points[@]}")
  for i in "${!lum[@]}"; do
    [ "${lum[i]}" -gt 160 ] && light=$((light + 1))
  done
  [ "$light" -ge 10 ] || { fail "the field's text is not light on it ($light pixels)"; return 1; }
}
# Waits until the file exists and is newer than the stamp file, or fails.
saved() {
  for _ in $(seq $((wait_seconds * 10))); do
    [ -s "$1" ] && [ "$1" -nt "$out/stamp" ] && return 0
    sleep 0.1
  done
  fail "$2: $1 was not written"
  return 1
}
# 1. The editor: a new map, the atrium, reboot and exit.
if run editor "$game" 20000; then
  {
    past_preloading editor 1 &&
      step "Type 'help' to list commands." "the console's boot" &&
      typed "edmap NEW" && key Return && step "Name of the NEW map?" "edmap NEW asks for the name" &&
      typed "Win" && key Return && step "Enter the dimensions of the map." "the name" &&
      typed "4,4,1" && key Return && step "Enter the tile dimensions of the map." "the size" &&
      typed "32,32" && key Return && step "OK, got it." "the tiles" &&
      step "Number of the PsuedoLayers" "the editor starts on the new map" && pause 1 &&
      # A sector over the whole map: the box, then Sector, Define New Sector,
      # a display name and OK. A move past the map's edge is refused, so a
      # press more than the cells leaves the cursor at the edge.
      spanned Right Right Right Right Down Down Down Down &&
      # The display name's field (its inside 221 to 375, 107 to 117) takes the keys.
      click 154 6 && click 199 17 && click 299 113 && typed "Hall" && pause 0.5 &&
      dump new-sector && readable new-sector 222 108 374 116 250 && click 314 134 &&
      # The floor: the first palette and its first tile, over the whole map.
      key l Return t Return && key Up Up Up Up Left Left Left Left &&
      spanned Right Right Right Right Down Down Down Down && key Return &&
      # A row of walls (the palette's third tile) along the north edge.
      key t Right Right Return && key Up Up Up Up Left Left Left Left && spanned Right Right Right Right &&
      key Return &&
      # The start flag (the second palette's first tile) at row 2, column 1.
      key l Down Return t Return && key Down Down Left Left Left Left Right && key Return &&
      # Build, Sector AI Map; File, Save.
      touch "$out/stamp" && click 79 6 && click 128 43 && click 18 6 && click 48 30 &&
      saved "$data/Win.xml" "File, Save" &&
      # File, Export, "../x" typed into the field, Save: refused.
      click 18 6 && click 48 43 && click 240 99 && typed "../x" && click 201 120 &&
      # The new map becomes the game's start map, for the second run.
      sed -i 's/startMap="Room A"/startMap="Win"/' "$data/games.xml" &&
      # Escape asks, Yes leaves: the console boots again.
      key Escape && click 216 112 &&
      step "Type 'help' to list commands." "Yes leaves the editor and the console boots again" 2 &&
      typed "edmap Atrium" && key Return && step "Number of the PsuedoLayers" "edmap Atrium" 2 && pause 1 &&
      # Moss (the first palette's second tile) over rows 0 to 1, columns 0 to 1.
      key l Return t Right Return && spanned Right Down && key Return &&
      touch "$out/stamp" && click 18 6 && click 48 30 && saved "$data/Atrium.xml" "the atrium's save" &&
      key Escape && click 216 112 &&
      step "Type 'help' to list commands." "Yes leaves the atrium" 3 &&
      # The sound editor: File, Export Library (its item over the graphs'
      # column), the field there, the index's name and Save: refused with
      # the alert, whose OK and the dialog's Cancel close them; none of
      # these clicks plays.
      typed "ysedit chime" && key Return && step "Switching to scene 28" "ysedit chime" && sleep 2 &&
      click 18 6 && click 48 17 && click 240 99 && typed "brenic.xml" && click 201 120 &&
      step 'Library not exported: "brenic.xml" is another file of the game.' "the export refuses the index" &&
      click 240 102 && click 275 120 && dump ysedit-clicked && unplayed ysedit-clicked 48 201 240 &&
      # Track 1's first coefficient typed and stored: its captions and
      # fields as they were.
      dump ysedit-before && click 368 199 && key BackSpace BackSpace BackSpace && typed "0.25" &&
      click 432 183 && sleep 1 && dump ysedit-updated &&
      same_box ysedit-before ysedit-updated 270 176 340 218 "the captions changed by the update" &&
      same_box ysedit-before ysedit-updated 390 212 468 218 "the distant fields changed by the update" &&
      # A click into the graph plays; Escape and Yes (over the column) leave
      # for the console, whose bottom right stays bare.
      click 100 60 && key Escape && click 216 112 &&
      step "Switching to scene 6" "Yes leaves the sound editor" 4 && sleep 2 && dump console &&
      same_box console console 300 200 476 200 "the console's ground" &&
      for x in 150 300 470; do
        [ "$(xwd_pixel "$out/console.xwd" "$x" 264)" = "$(xwd_pixel "$out/console.xwd" "$x" 200)" ] ||
          fail "the console's bottom right at x $x shows a box of the sound editor"
      done &&
      typed "reboot" && key Return && step "Switching to scene 25" "reboot" &&
      past_preloading editor 5 && step "Type 'help' to list commands." "the boot after reboot" 4 &&
      typed "exit" && key Return && step "Goodbye!" "exit says goodbye"
  } || true
  ended editor
  if grep -q "Switching to scene 33" "$out/editor.log"; then fail "the editor run ended on the error scene"; fi
  grep -q "<library>Win.xml</library>" "$data/brenic.xml" || fail "the index does not list the new map"
  if [ -s "$data/Win.xml" ]; then
    grep -q '<sector id="0"' "$data/Win.xml" || fail "the new map has no sector"
    grep -q 'displayname="Hall"' "$data/Win.xml" || fail "the sector's name was not saved"
    [ "$(grep -c '<pt .*ts="Temple" tid="1">' "$data/Win.xml")" -eq 12 ] || fail "the new map has not 12 floor cells"
    [ "$(grep -c '<pt .*ts="Temple" tid="3">' "$data/Win.xml")" -eq 4 ] || fail "the new map has not 4 walls"
    grep -q '<pt r="2" c="1" l="0" ts="Editor Tiles" tid="3401" sec="0">' "$data/Win.xml" ||
      fail "the start flag was not saved"
    grep -q '<sectorgraph>' "$data/Win.xml" || fail "the sector graph was not saved"
  fi
  for r in 0 1; do
    for c in 0 1; do
      grep -q "<pt r=\"$r\" c=\"$c\" l=\"0\" ts=\"Temple\" tid=\"2\">" "$data/Atrium.xml" ||
        fail "the atrium's cell $r,$c was not painted with moss"
    done
  done
  grep -q '<place asset="roomstart"' "$data/Atrium.xml" || fail "the atrium lost its start flag"
  for path in x assets/x assets/data/x assets/data/..x; do
    [ ! -e "$game/$path" ] || fail "the export ../x wrote $path"
  done
fi

# 2. The new map played: launch, a key on the splash, New Game, a walk east.
#    The window is closed after the walk; the frames (about 90 s at 65
#    frames a second) bound a run that goes wrong, wide enough for the keys
#    of a loaded machine.
#    The pointer goes back to the screen's corner first: over the title it
#    would take the menu's highlight from the keys.
DISPLAY=$display xdotool mousemove 0 0
if run play "$game" 6000; then
  {
    past_preloading play 1 &&
      step "Type 'help' to list commands." "the console's boot" &&
      typed launch && key Return && step "Switching to scene 16" "launch opens the splash" &&
      key a && step "Switching to scene 15" "a key skips the splash" &&
      past_title play &&
      step "Enter room with state positions" "New Game enters the new map" &&
      DISPLAY=$display xdotool keydown --window "$window" Right && sleep 2 &&
      DISPLAY=$display xdotool keyup --window "$window" Right
  } || true
  quit play
  if grep -q "Switching to scene 33" "$out/play.log"; then fail "the new map ended on the error scene"; fi
  [ -s "$out/play.png" ] || fail "the play run wrote no last frame"
fi

for name in editor play; do
  [ -f "$out/$name.log" ] && { echo "--- $name"; cat "$out/$name.log"; }
done
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "the map editor used in a window on $display: a new map made and played, the atrium painted; files in $data"
