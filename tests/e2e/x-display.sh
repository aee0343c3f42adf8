# Helpers of the tests that play the game in a real window, sourced by them.
#
#   start_display WIDTHxHEIGHT LOG   a virtual X display (Xvfb) on a free
#                                    number, in $display; stopped at exit
#   game_window PID                  the visible window of the process, or ""
#   xwd_pixel FILE X Y               a pixel of an xwd dump as RRGGBB
#   xwd_pixels FILE X Y [X Y]...     several, one a line, in one read
#
# and, for the runs of a game with its log (they use $brenic and $out):
#
#   fail WHAT                        a failure said and counted in $failures
#   run NAME FOLDER FRAMES           the game of FOLDER in a window for at
#                                    most FRAMES frames, its output in
#                                    $out/NAME.log ($log), its last frame in
#                                    $out/NAME.png, its saves in $out/saves;
#                                    sets $game_pid and $window
#   wait_for LINE [COUNT [TENTHS]]   the log holds the line COUNT times
#   step LINE WHAT [COUNT]           wait_for, or a failure that says WHAT
#   key KEY...  typed TEXT           keys and text sent to $window
#   wait_for_briefly LINE [TENTHS]   the line within a second (or TENTHS)
#   past_preloading NAME [COUNT]     Enter until the console comes
#   past_title NAME                  Enter on the title until the room comes
#   ended NAME                       the game's exit status is 0
#   quit NAME                        asks the game to close, as closing its
#                                    window does, then: ended NAME

# Mesa's software driver starts a rasterising thread for every core of the
# machine, whatever cores the test may run on: on the two cores of a CI run
# fifteen threads would wait on each other. The games in these windows get
# as many as the test has cores, unless one chose a count.
export LP_NUM_THREADS=${LP_NUM_THREADS:-$(nproc)}

start_display() {
  local size=$1 log=$2 number="$2.display"
  display=
  rm -f "$number"
  # Xvfb takes the first free display number itself and writes it out, so
  # that tests started side by side never meet on one display. No reset when
  # the last client leaves: the next one would meet a server starting over.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 3>"$number" &
  trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
  for _ in $(seq 300); do
    [ -s "$number" ] && display=":$(tr -d '\n' <"$number")"
    [ -n "$display" ] && DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no X display started"
  cat "$log"
  exit 1
}

game_window() {
  local pid=$1 window=
  # A sanitized build on a loaded machine may take most of a minute to
  # show its window.
  for _ in $(seq 1200); do
    kill -0 "$pid" 2>/dev/null || break
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  echo "$window"
}

# The pixels of an xwd dump (tests/e2e/xwd-pixels.py), "outside" for a
# point off the picture.
xwd_reader=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xwd-pixels.py
xwd_pixels() { python3 -I -S "$xwd_reader" "$@"; }
xwd_pixel() { xwd_pixels "$1" "$2" "$3"; }

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

run() {
  local name=$1 folder=$2 frames=$3
  log=$out/$name.log
  DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$out/saves "$brenic" --game "$folder" --frames "$frames" \
    --screenshot "$out/$name.png" >"$log" 2>&1 &
  game_pid=$!
  window=$(game_window "$game_pid")
  [ -n "$window" ] || { fail "$name: the game's window did not appear"; return 1; }
  DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# The game's own log lines are the signals the runs wait on; the time they
# may take is only a bound, wide enough for a loaded machine of two cores
# (BRENIC_WINDOW_WAIT seconds a step, $wait_seconds: 240 by default).
wait_seconds=${BRENIC_WINDOW_WAIT:-240}
count() { grep -cF -- "$1" "$log" || true; }
# The line COUNT times (once by default) within TENTHS of a second (the
# bound by default); false when the game ended first or the time ran out.
wait_for() {
  local line=$1 n=${2:-1} tenths=${3:-$((wait_seconds * 10))}
  for _ in $(seq "$tenths"); do
    [ "$(count "$line")" -ge "$n" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$(count "$line")" -ge "$n" ]
}
step() {
  local line=$1 what=$2 n=${3:-1}
  wait_for "$line" "$n" && return 0
  fail "$what: no \"$line\" in $log"
  return 1
}

# Waits a little (TENTHS of a second, 10 by default) for the line.
wait_for_briefly() {
  for _ in $(seq "${2:-10}"); do
    grep -qF -- "$1" "$log" && return 0
    sleep 0.1
  done
  return 1
}

# Enter on the preloading screen, once a second until the console's scene
# comes (the first frames may pass before the window takes keys), for the
# COUNT-th time (the first by default).
past_preloading() {
  for _ in $(seq "$wait_seconds"); do
    key Return
    wait_for "Switching to scene 6" "${2:-1}" 10 && return 0
    kill -0 "$game_pid" 2>/dev/null || break
  done
  fail "$1: Enter on the preloading screen did not lead to the console"
  return 1
}

# Enter on the title until its menu takes it and the room's scene comes
# (the menu takes keys once it is shown, which a loaded machine delays).
past_title() {
  for _ in $(seq $((wait_seconds / 3))); do
    key Return
    wait_for_briefly "Switching to scene 30" 30 && return 0
    kill -0 "$game_pid" 2>/dev/null || break
  done
  fail "$1: New Game on the title did not enter the room"
  return 1
}

# A loaded machine draws the game's frames late, and a key or a click that
# comes before the frame that would take it is lost: the pauses between a
# run's keys and clicks stretch with the load a core (1 to 6 times), read
# anew at each pause.
pace() { awk -v n="$(nproc)" '{ f = $1 / n; if (f < 1) f = 1; if (f > 6) f = 6; printf "%.2f", f }' /proc/loadavg; }
paced() { awk -v v="$1" -v f="$(pace)" 'BEGIN { printf "%d", v * f }'; }
pause() { sleep "$(awk -v s="$1" -v f="$(pace)" 'BEGIN { printf "%.2f", s * f }')"; }

# Keys $key_delay milliseconds apart, text $type_delay (120 by default),
# both stretched with the load.
key() { DISPLAY=$display xdotool key --window "$window" --delay "$(paced "${key_delay:-120}")" "$@"; }
typed() { DISPLAY=$display xdotool type --window "$window" --delay "$(paced "${type_delay:-120}")" "$1"; }

ended() {
  local status=0
  wait "$game_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1 ended with $status"
}

# A run whose checks are done ends here rather than at its frame bound,
# which only bounds a run that goes wrong. Once the game's window is shown,
# SIGTERM closes it as a player does: the game ends its run with code 0 and
# writes its last frame.
quit() {
  kill -TERM "$game_pid" 2>/dev/null || true
  ended "$1"
}
