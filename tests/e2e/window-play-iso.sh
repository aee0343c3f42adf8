#!/usr/bin/env bash
# The isometric game in a real window on a virtual X display (Xvfb), played
# with keys from xdotool as a player plays it: Enter on the preloading
# screen, "launch" typed at the boot console, a key on the splash, New Game
# on the title's menu and into the first room, with the save written; the
# same road with a walk east into the room's gallery; then
# a run that types "exit" and ends with code 0; then a silent boot of a copy
# whose map library is damaged, which ends on the error scene; the
# inventory opened in the room, browsed and closed; New Game in a copy
# that begins in the Trap Hall, where the spikeball bursts on the player
# walking into its circle; and Lab Mode in a copy that begins in the Lab
# Loft, the room drawn round the debug cursor.
#
#   window-play-iso.sh BRENIC GAME_DIR OUT_DIR
#
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
brenic=$1 game=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool is missing"; exit 77; }
mkdir -p "$out"
rm -rf "$out/saves" "$out/silent" "$out/traps" "$out/lab" "$out"/*.png "$out"/*.log
. "$(dirname "$0")/x-display.sh"
start_display 640x480 "$out/xvfb.log"

# into_the_room NAME: Enter on the preloading screen, "launch" typed at the
# console, a key on the splash and New Game on the title, into scene 30.
into_the_room() {
  past_preloading "$1" &&
    step "Type 'help' to list commands." "the console's boot" &&
    typed launch && key Return &&
    step "Switching to scene 16" "launch opens the splash" &&
    key a &&
    step "Switching to scene 15" "a key skips the splash to the title" &&
    past_title "$1"
}
# ended_with_frame NAME: the game's exit status is 0 and its last frame
# was written; quit_with_frame NAME closes its window first.
last_frame() { [ -s "$out/$1.png" ] || fail "$1 wrote no last frame"; }
ended_with_frame() { ended "$1"; last_frame "$1"; }
quit_with_frame() { quit "$1"; last_frame "$1"; }

# 1. From the preloading screen to the first room, where the window is
#    closed once the room and its HUD are drawn. The road takes about ten
#    seconds; the frames (about 90 s at 65 frames a second) bound a run that
#    goes wrong, as they do in the runs below. The bound is wide: the game
#    counts its frames while the keys of a loaded machine come late, and a
#    run of 1600 frames once ended on the title before New Game was taken.
if run road "$game" 6000; then
  into_the_room road &&
    step "Enter room with state positions" "the room loads and the player is made at the flag" &&
    step "InitializeHUD" "the room's HUD is set up" && sleep 1 || true
  quit_with_frame road
  grep -q 'Loading "Temple of Orvane"' "$out/road.log" || fail "launch did not load the game"
  [ -s "$out/saves/brenic/saves/brenic.orvane/mySave.json" ] || fail "New Game saved no mySave in the game's own folder"
fi

# 2. The same road, then the player walks east (right and down held) into
#    the gallery; the window's last frame differs from the road's, whose
#    player stood at the flag.
if run walk "$game" 6000; then
  into_the_room walk &&
    step "Enter room with state positions" "the player is made in the room" &&
    DISPLAY=$display xdotool keydown --window "$window" Right Down && sleep 3 &&
    DISPLAY=$display xdotool keyup --window "$window" Right Down || true
  quit_with_frame walk
  if [ -s "$out/road.png" ] && [ -s "$out/walk.png" ] && cmp -s "$out/road.png" "$out/walk.png"; then
    fail "the walk left the room's picture as it was"
  fi
  if grep -q "Switching to scene 33" "$out/walk.log"; then fail "the walk ended on the error scene"; fi
fi

# 3. The console's exit ends the program with code 0 before its frames run out.
if run exit "$game" 6000; then
  past_preloading exit &&
    step "Type 'help' to list commands." "the console's boot" &&
    typed exit && key Return &&
    step "Goodbye!" "exit says goodbye" || true
  ended_with_frame exit
fi

# 4. A silent boot (the console scene 3) of a copy whose map library is
#    broken: the error scene 33, and no splash.
cp -r "$game" "$out/silent"
sed -i 's/"initSceneID": *[0-9]*/"initSceneID": 3/' "$out/silent/config/game-config.json"
printf '<asset type="map" name="Atrium">' >"$out/silent/assets/data/Atrium.xml"
if run silent "$out/silent" 200; then
  step "Switching to scene 33" "the damaged library leads to the error scene" || true
  ended_with_frame silent
  if grep -q "Switching to scene 16" "$out/silent.log"; then fail "the damaged game launched"; fi
fi

# 5. The inventory in the room: "i" opens it over the paused room (its
#    backdrop fills the window), "Down" moves to its second type, where the
#    explorer's journal is the card highlighted, and "i" again closes it.
if run inventory "$game" 6000; then
  if into_the_room inventory && step "InitializeHUD" "the room's HUD is set up"; then
    sleep 2
    key i && sleep 1 && key Down && sleep 1
    if command -v xwd >/dev/null; then
      DISPLAY=$display xwd -id "$window" -silent >"$out/inventory-open.xwd"
      [ "$(xwd_pixel "$out/inventory-open.xwd" 240 200)" = 111e25 ] || fail "the inventory's backdrop is not shown"
      [ "$(xwd_pixel "$out/inventory-open.xwd" 42 29)" = f0d040 ] || fail "the journal's card is not highlighted"
    fi
    key i && sleep 1
    if command -v xwd >/dev/null; then
      DISPLAY=$display xwd -id "$window" -silent >"$out/inventory-closed.xwd"
      [ "$(xwd_pixel "$out/inventory-closed.xwd" 240 200)" != 111e25 ] || fail "the inventory did not close"
    fi
  fi
  quit inventory
  if grep -q "Switching to scene 33" "$out/inventory.log"; then fail "the inventory ended on the error scene"; fi
fi

# 6. A copy whose new game begins in the Trap Hall: the post binds the
#    spikeball its handler made, the player walks down into its circle (Down
#    held) and the spikeball bursts on it.
cp -r "$game" "$out/traps"
sed -i 's/startMap="[^"]*"/startMap="Trap Hall"/' "$out/traps/assets/data/games.xml"
if run traps "$out/traps" 6000; then
  into_the_room traps &&
    step "Spikeball is [Actor" "the post binds its spikeball" &&
    DISPLAY=$display xdotool keydown --window "$window" Down && sleep 1.5 &&
    DISPLAY=$display xdotool keyup --window "$window" Down &&
    step "Explode Debris disabled" "the spikeball bursts on the player" || true
  quit_with_frame traps
  if grep -q "Switching to scene 33" "$out/traps.log"; then fail "the Trap Hall ended on the error scene"; fi
fi

# 7. Lab Mode: "lanternfish" at the console, then "launch" in a copy that
#    begins in the Lab Loft. The room is drawn, not a black screen under the
#    debug cursor, and the cursor's cell is written at the top left.
cp -r "$game" "$out/lab"
sed -i 's/startMap="[^"]*"/startMap="Lab Loft"/' "$out/lab/assets/data/games.xml"
if run lab "$out/lab" 6000; then
  if past_preloading lab && step "Type 'help' to list commands." "the console's boot" &&
    typed lanternfish && key Return && typed launch && key Return &&
    step "Switching to scene 16" "launch opens the splash" && key a &&
    step "Switching to scene 15" "a key skips the splash to the title" && past_title lab &&
    step "InitializeHUD" "the lab's HUD is set up"; then
    sleep 2
    if command -v xwd >/dev/null; then
      DISPLAY=$display xwd -id "$window" -silent >"$out/lab.xwd"
      ground=$(xwd_pixel "$out/lab.xwd" 2 270) drawn=0 written=0 points=()
      for y in $(seq 40 30 220); do
        for x in $(seq 20 40 460); do points+=("$x" "$y"); done
      done
      while read -r c; do [ "$c" = "$ground" ] || drawn=$((drawn + 1)); done < <(xwd_pixels "$out/lab.xwd" "${points[@]}")
      # The loft covers a fifth of the window (17 points of 84 when drawn).
      [ "$drawn" -ge 9 ] || fail "Lab Mode: the room is not drawn ($drawn of 84 points off the ground)"
      points=()
      for y in $(seq 3 11); do
        for x in $(seq 3 40); do points+=("$x" "$y"); done
      done
      while read -r c; do [ "$c" != e8ecf0 ] || written=$((written + 1)); done < <(xwd_pixels "$out/lab.xwd" "${points[@]}")
      [ "$written" -ge 10 ] || fail "Lab Mode: the cursor's cell is not written at the top left"
    fi
  fi
  quit lab
  if grep -q "Switching to scene 33" "$out/lab.log"; then fail "Lab Mode ended on the error scene"; fi
fi

for name in road walk exit silent inventory traps lab; do
  [ -f "$out/$name.log" ] && { echo "--- $name"; cat "$out/$name.log"; }
done
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "played in a window on $display: the room, the walk, the console's exit, the error scene, the inventory, the Trap Hall's spikeball and Lab Mode; last frames in $out"
