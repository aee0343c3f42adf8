#!/usr/bin/env bash
# The stress player's long round: many seeds of Temple of Orvane played by
# the bot (tests/e2e/StressPlayer.h) on the release build, several
# processes at a time, and their reports summed (tools/stress/summary.py):
# simulated player-hours, failures and failures per hour, each room's hours,
# cells stood on and time hidden, the exits found, seen drawn and taken, the
# known faults met, the frames' CPU, the cores, the load and the command.
# A room, its cells or an exit the bot leaves unplayed fails the round.
#
#   tools/stress/long-round.sh [--seeds N] [--first S] [--minutes M] [--jobs J] [--cores LIST] [--out DIR]
#
# Plays seeds S to S+N-1 (default 1 and 240), M minutes of game time each
# (default 25), J processes at once (default 6) on the cores of taskset's
# LIST (default any). Builds the preset "stress" (the release build with
# the tests) first. DIR (default a new folder under /tmp, printed) keeps
# every seed's report and the output of each failing seed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
seeds=240 first=1 minutes=25 jobs=6 cores= out=
while [ $# -gt 0 ]; do
  case $1 in
    --seeds) seeds=${2:?--seeds needs a number}; shift ;;
    --first) first=${2:?--first needs a number}; shift ;;
    --minutes) minutes=${2:?--minutes needs a number}; shift ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift ;;
    --cores) cores=${2:?--cores needs a list}; shift ;;
    --out) out=${2:?--out needs a folder}; shift ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "long-round: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
for n in "$seeds" "$first" "$jobs"; do
  case $n in ''|*[!0-9]*) echo "long-round: $n is no whole number" >&2; exit 2 ;; esac
done
command="tools/stress/long-round.sh --seeds $seeds --first $first --minutes $minutes --jobs $jobs${cores:+ --cores $cores}"

cd "$repo"
cmake --preset stress >/dev/null
cmake --build --preset stress --target e2e_tests
binary=$repo/build/stress/src/e2e_tests
[ -n "$out" ] || out=$(mktemp -d "${TMPDIR:-/tmp}/brenic-stress.XXXXXX")
mkdir -p "$out/reports" "$out/failures"
echo "long round: seeds $first to $((first + seeds - 1)), $minutes minutes each, $jobs at once; in $out"

# One seed: its report, and its output where it failed or left no report.
play() {
  local seed=$1 log=$out/failures/seed-$1.log report=$out/reports/seed-$1.json status=0
  rm -f "$report"
  env BRENIC_SOURCE_DIR="$repo" BRENIC_BINARY_DIR="$repo/build/stress" SDL_AUDIODRIVER=dummy \
      BRENIC_STRESS_SEEDS="$seed" BRENIC_STRESS_MINUTES="$minutes" BRENIC_STRESS_REPORT="$report" \
      ${cores:+taskset -c "$cores"} "$binary" --gtest_filter='Seeds/StressRound.*' >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ] && [ -s "$report" ]; then rm -f "$log"; else echo "seed $seed: failed (status $status), $log"; fi
}
export -f play
export repo out binary minutes cores

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s)
seq "$first" "$((first + seeds - 1))" | xargs -P "$jobs" -I{} bash -c 'play {}'
wall=$(($(date +%s) - start))
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 "$here/summary.py" --reports "$out/reports" --seeds "$seeds" --first "$first" --minutes "$minutes" \
  --jobs "$jobs" --cores "${cores:-any}" --load "$load_before / $load_after" --wall "$wall" \
  --revision "$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src tests isogame || echo '+')" \
  --command "$command" | tee "$out/summary.md"
