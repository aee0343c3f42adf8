# Helpers of the tests that play the game in a real window, sourced by them.
#
#   start_display WIDTHxHEIGHT LOG   a virtual X display (Xvfb) on a free
#                                    number, in $display; stopped at exit
#   game_window PID                  the visible window of the process, or ""
#   xwd_pixel FILE X Y               a pixel of an xwd dump as RRGGBB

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

# An xwd dump is a header of big-endian 32-bit fields, the colour map, then
# the rows of pixels in the dump's byte order (32 bits a pixel on Xvfb).
xwd_pixel() {
  local file=$1 x=$2 y=$3
  # shellcheck disable=SC2046
  set -- $(od -An -tu1 -v -N100 "$file")
  local b=("$@")
  be32() { echo $(( (b[$1] << 24) | (b[$1 + 1] << 16) | (b[$1 + 2] << 8) | b[$1 + 3] )); }
  local size width height order bpp bpl ncolors
  size=$(be32 0) width=$(be32 16) height=$(be32 20) order=$(be32 28) bpp=$(be32 44) bpl=$(be32 48)
  ncolors=$(be32 76)
  if (( x < 0 || y < 0 || x >= width || y >= height || bpp != 32 )); then echo "outside"; return; fi
  # shellcheck disable=SC2046
  set -- $(od -An -tx1 -j $(( size + ncolors * 12 + y * bpl + x * 4 )) -N4 "$file")
  if (( order == 0 )); then echo "$3$2$1"; else echo "$2$3$4"; fi
}
