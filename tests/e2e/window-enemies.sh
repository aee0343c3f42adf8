#!/usr/bin/env bash
# The guard room in a real window on a virtual X display (Xvfb), played with
# keys from xdotool: the game continued from a save made in the guard room
# (the bow and the arrows found, five hit points left, the player in the
# antechamber facing west along the sentry's row). The antechamber's guards
# rise as the player arrives; the player's arrows answer the sentry walking
# up the row and burst on it; the guards' blows take the last hit points,
# and the fight lost spends a life: the room comes again with the player
# where the save has it. (The HUD's bar shows the engine's own hit points,
# which the guards' blows do not touch, and the HUD writes no line for a
# blow: the lost life is what the log shows of them.) Short: a silent boot,
# no console typed.
#
#   window-enemies.sh BRENIC GAME_DIR OUT_DIR
#
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
brenic=$1 game=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool is missing"; exit 77; }
mkdir -p "$out"
rm -rf "$out/saves" "$out/guard" "$out"/*.png "$out"/*.log
. "$(dirname "$0")/x-display.sh"
start_display 640x480 "$out/xvfb.log"

# A copy that boots silently (the console launches the game by itself) and
# whose new games, should Continue be missed, begin in the guard room too.
cp -r "$game" "$out/guard"
sed -i 's/"initSceneID": *[0-9]*/"initSceneID": 3/' "$out/guard/config/game-config.json"
sed -i 's/startMap="Room A"/startMap="Guard Room"/' "$out/guard/assets/data/games.xml"
# The save the title's Continue reads: the guard room, the bow and arrows,
# five hit points, the player on the sentry's row (row 4, column 3: the
# entrance is the player's place in the scene, its grid point less the
# explorer's origin) facing west ("7").
saves=$out/saves/brenic/saves/brenic.orvane
mkdir -p "$saves"
cat >"$saves/mySave.json" <<'EOF'
{"brenic-save": 1, "data": {
  "Current Lamp": "", "Current Scene": "Guard Room", "Current Track": "restart", "Custom Launch": false,
  "Debug Enabled": false, "Entrance X": 104, "Entrance Y": 128, "Entrance Z": 0, "Game": "ZEK",
  "Game Exists": true, "Game Initialized": true, "Game Timer": 3604, "HP": 5, "Max HP": 20, "Lab Mode": false,
  "Lives": 3, "Load Bit": false, "MV": 20, "MV Refresh Rate": 20, "Max MV": 20, "Music Mute": false,
  "Player Direction": "7", "Player State": "idle", "SFX Mute": false, "Saved Cards": [],
  "Saved Inventory List": [], "Start Game": false, "atrium_chest": "0", "cellar_door": "0",
  "did_load_editor": true, "lamp_found": "0", "maptoload": "", "ysedit_lib": "", "ysedit_sound": "",
  "Has Bow": true, "Has Arrows": true, "Attack Time": 0.3, "Move Points Required": 1
}}
EOF

# The time a step may take is only a bound for a loaded machine
# (BRENIC_WINDOW_WAIT seconds, 120 by default).
wait_seconds=${BRENIC_WINDOW_WAIT:-120}
# The frames (about 90 s at 65 frames a second) bound a run that goes
# wrong, wide enough for the keys of a loaded machine; the window is closed
# once the fight is over.
run fight "$out/guard" 6000 || { cat "$log"; exit 1; }

fight() {
  step "Switching to scene 16" "the silent boot launches the game" &&
    key a &&
    step "Switching to scene 15" "a key skips the splash to the title" || return 1
  # Continue is the title's second button; the menu takes keys once it is
  # shown, so Down waits a moment, and Enter is pressed again until the
  # room's scene comes.
  sleep 1
  key Down
  sleep 0.5
  for _ in $(seq 20); do
    key Return
    wait_for "Switching to scene 30" 1 30 && break
  done
  step "Enter room with state positions: 104,128,0" "Continue puts the player where the save has it" || {
    grep -q "First Place" "$log" && fail "Enter began a new game: Down did not reach Continue"
    return 1
  }
  step " rises!" "an enemy of the antechamber wakes as the player arrives" || return 1
  # The bow, west along the row, until an arrow bursts on an enemy.
  local bursts
  bursts=$(count "Explode Debris disabled")
  for _ in $(seq 30); do
    key d
    wait_for "Explode Debris disabled" $((bursts + 1)) 5 && break
  done
  [ "$(count "Explode Debris disabled")" -gt "$bursts" ] || fail "no arrow burst on an enemy"
  # The guards' blows take the five hit points: the life lost, the room
  # comes again and the player is made once more.
  step "Switching to scene 30" "the fight lost reloads the room" 2 &&
    step "Enter room with state positions" "the player is made again" 2 || true
}
fight || true
quit fight
if grep -q "Switching to scene 33" "$log"; then fail "the fight ended on the error scene"; fi

echo "--- fight"
cat "$log"
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "fought in a window on $display: the guards rose, an arrow burst on the sentry, the fight lost spent a life"
