#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./setup/install.sh
jobs=${BRENIC_JOBS:-$(nproc)}
cmake --preset test
cmake --build --preset test -j "$jobs"
# Every test binary runs in shards of one process each (label "shard"), and
# every test that is not a GoogleTest case (label "check"); each case is also
# a ctest test of its own: "ctest --preset test -R Suite.Case", "-L corvex".
ctest --preset test -j "$jobs" -L '^(shard|check)$'
