#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test; ends with where
# the time went (the slowest build steps and tests), which never fails a run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./setup/install.sh
jobs=${BRENIC_JOBS:-$(nproc)}
build=build/test

# Wall and CPU seconds (user and system, of every process the phase waited
# for) of each phase. `times` must run in this shell, not in a subshell, to
# see this shell's children.
stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT
cpu_now() {
  times >"$stamp"
  cpu=$(awk 'NR == 2 { n = split($0, f, /[ms ]+/); s = 0
                       for (i = 1; i + 1 <= n; i += 2) s += f[i] * 60 + f[i + 1]; printf "%.1f", s }' "$stamp")
}
phase_start() { phase_wall=$SECONDS; cpu_now; phase_cpu=$cpu; }
phase_end() {
  cpu_now
  awk -v name="$1" -v w=$((SECONDS - phase_wall)) -v a="$phase_cpu" -v b="$cpu" \
    'BEGIN { printf "time: %s %d s wall, %.0f s CPU\n", name, w, b - a }'
}

phase_start
cmake --preset test
phase_end configure
# The build's own steps are those ninja logs from here on.
first=$(( $( (wc -l <"$build/.ninja_log") 2>/dev/null || echo 0) + 1 ))
phase_start
rc=0
cmake --build --preset test -j "$jobs" || rc=$?
phase_end build
# Every test binary runs in shards of one process each (label "shard"), and
# every test that is not a GoogleTest case (label "check"); each case is also
# a ctest test of its own: "ctest --preset test -R Suite.Case", "-L corvex".
if [ "$rc" -eq 0 ]; then
  phase_start
  # The window tests, one at a time and first (tools/gamec/CMakeLists.txt),
  # wait about half their time on the game's real-time frames and their
  # keys' pauses: one process more than the jobs keeps the cores busy then.
  ctest --preset test -j "$((jobs + 1))" -L '^(shard|check)$' || rc=$?
  # LeakSanitizer's tracer has crashed, rarely, at a shard's exit after every
  # case of it had passed, so that its leak check never ran. Such a shard
  # (and only such a one) runs once more; if it fails again, the run fails.
  if [ "$rc" -ne 0 ] && python3 tools/ci/tracer_only.py "$build"; then
    echo "test.sh: running the shards whose leak check did not run once more"
    rc=0
    ctest --preset test -j "$jobs" --rerun-failed || rc=$?
  fi
  phase_end tests
fi
tools/buildtime/summary.sh "$build" "$first" || true
exit "$rc"
