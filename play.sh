#!/usr/bin/env bash
# Sets up, builds the release build and runs the isometric game, Temple of
# Orvane (compiled by the build into build/release/isogame; the 2D sample in
# build/release/game stays for the general engine's tests). Without a
# display the game runs headless for a few seconds and writes its last frame
# as a picture.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./setup/install.sh
cmake --preset release
cmake --build --preset release -j "${BRENIC_JOBS:-$(nproc)}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/brenic --game build/release/isogame "$@"
else
  shot=build/release/screenshot.png
  ./build/release/brenic --game build/release/isogame --headless --frames 300 --screenshot "$shot" "$@"
  echo "No display: ran headless; the last frame is in $shot"
fi
