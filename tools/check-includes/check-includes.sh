#!/usr/bin/env bash
# Holds the platform's include rule (docs/ARCHITECTURE.md, "Which folder sees
# which library"): the headers of SDL, OpenGL, EGL, cairo and pixman and of
# the codecs are included only in the platform folders named below, and
# Box2D's only in the engine's physics adapter, directly or through a project
# header that includes them. Tests and benchmarks may use what the source
# folder they mirror may use. Prints each
# include that breaks the rule as FILE:LINE and fails when there is one.
#
#   tools/check-includes/check-includes.sh [TOP_OF_THE_TREE]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}"

groups=(sdl gl egl raster codec box2d)
declare -A name=(
  [sdl]="SDL"
  [gl]="OpenGL"
  [egl]="EGL"
  [raster]="cairo and pixman"
  [codec]="codec (libpng, libjpeg, libsndfile, libvorbis)"
  [box2d]="Box2D"
)
declare -A headers=(  # extended regular expressions on the included name
  [sdl]='^(SDL2?/|SDL[_.])'
  [gl]='^(GL|GLES[0-9]*|epoxy|glad)/'
  [egl]='^(EGL|KHR)/'
  [raster]='^(cairo|pixman)'
  [codec]='^(png\.h|pngconf\.h|pnglibconf\.h|jpeglib\.h|jerror\.h|jconfig\.h|jmorecfg\.h|turbojpeg\.h|sndfile\.hh?|vorbis/|ogg/)'
  [box2d]='^box2d/'
)
declare -A folders=(  # where each group may be seen, for the message
  [sdl]="src/platform/*/sdl/"
  [gl]="src/platform/gl/"
  [egl]="src/platform/window/headless/"
  [raster]="src/platform/display/detail/"
  [codec]="src/platform/assets/, src/platform/audio/ and the game compiler tools/gamec/"
  [box2d]="src/com/corvex/physics/"
)

# Tests and benchmarks of the platform stand where their source folder stands.
source_place() {
  case "$1" in
    tests/platform/* | bench/platform/*) echo "src/platform/${1#*/platform/}" ;;
    tests/corvex/* | bench/corvex/*) echo "src/com/corvex/${1#*/corvex/}" ;;
    *) echo "$1" ;;
  esac
}

allowed() {  # GROUP FILE
  local place
  place=$(source_place "$2")
  case "$1" in
    sdl) [[ $place =~ ^src/platform/([^/]+/)*sdl/ ]] ;;
    gl) [[ $place == src/platform/gl/* ]] ;;
    egl) [[ $place == src/platform/window/headless/* ]] ;;
    raster) [[ $place == src/platform/display/detail/* ]] ;;
    codec) [[ $place == src/platform/assets/* || $place == src/platform/audio/* || $place == tools/gamec/* ]] ;;
    box2d) [[ $place == src/com/corvex/physics/* ]] ;;
  esac
}

# Every include of the tree: file, line, the included name, and the project
# file it names when it names one.
inc_file=() inc_line=() inc_name=() inc_target=()
directive='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ $text =~ $directive ]] || continue
  kind=${BASH_REMATCH[1]}
  included=${BASH_REMATCH[2]}
  target=""
  if [[ $kind == '"' ]]; then
    for base in "${file%/*}" src tests; do
      if [[ -f $base/$included ]]; then
        target=$base/$included
        [[ $target == *../* ]] && target=$(realpath --relative-to=. "$target")
        break
      fi
    done
  fi
  inc_file+=("$file") inc_line+=("$line") inc_name+=("$included") inc_target+=("$target")
done < <(grep -rnE --include='*.h' --include='*.hh' --include='*.hpp' --include='*.inc' \
  --include='*.c' --include='*.cc' --include='*.cpp' --include='*.cxx' \
  '^[[:space:]]*#[[:space:]]*include' src tests bench tools fuzz 2>/dev/null || true)

failures=0
for g in "${groups[@]}"; do
  # The files that see the group: those that include one of its headers,
  # then those that include such a file, until nothing is added.
  declare -A sees=()
  for i in "${!inc_file[@]}"; do
    if [[ -z ${inc_target[$i]} && ${inc_name[$i]} =~ ${headers[$g]} ]]; then
      sees[${inc_file[$i]}]=1
    fi
  done
  changed=1
  while ((changed)); do
    changed=0
    for i in "${!inc_file[@]}"; do
      t=${inc_target[$i]}
      f=${inc_file[$i]}
      if [[ -n $t && -n ${sees[$t]:-} && -z ${sees[$f]:-} ]]; then
        sees[$f]=1
        changed=1
      fi
    done
  done
  for i in "${!inc_file[@]}"; do
    f=${inc_file[$i]}
    t=${inc_target[$i]}
    if [[ -z $t && ${inc_name[$i]} =~ ${headers[$g]} ]]; then
      shown="<${inc_name[$i]}>"
    elif [[ -n $t && -n ${sees[$t]:-} ]] && allowed "$g" "$t"; then
      # Where a file outside the group's folders reaches into them; a header
      # outside them that passes the group on is reported where it breaks in.
      shown="\"${inc_name[$i]}\", which brings in ${name[$g]} headers"
    else
      continue
    fi
    if ! allowed "$g" "$f"; then
      echo "$f:${inc_line[$i]}: includes $shown; ${name[$g]} headers belong in ${folders[$g]} only"
      failures=$((failures + 1))
    fi
  done
  unset sees
done

if ((failures)); then
  echo "$failures include(s) break the include rule (docs/ARCHITECTURE.md)." >&2
  exit 1
fi
echo "The include rule holds."
