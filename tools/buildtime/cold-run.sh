#!/usr/bin/env bash
# The cold CI figure: clones the tree into a scratch folder, runs the
# README's test command there on two cores with ccache off, and prints wall
# time, CPU time (user and system), build steps, the phases, the ten slowest
# units and tests, and the CPU seconds per thousand lines of source and
# tests. The scratch folder is removed at the end (--keep keeps it; a
# failed run keeps it too).
#
#   tools/buildtime/cold-run.sh [--keep] [--cores LIST] [--jobs N] [REVISION]
#
# REVISION (default HEAD) is any commit of this repository; uncommitted
# changes are not in the clone. Cores are taskset's list (default 0,1).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(git -C "$here" rev-parse --show-toplevel)
keep=0 cores=0,1 jobs=2 rev=HEAD
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=1 ;;
    --cores) cores=${2:?--cores needs a list}; shift ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "cold-run: unknown option $1" >&2; exit 2 ;;
    *) rev=$1 ;;
  esac
  shift
done
commit=$(git -C "$repo" rev-parse --verify "$rev^{commit}") || { echo "cold-run: no commit $rev" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/brenic-cold.XXXXXX")
cleanup() { if [ "$keep" -eq 0 ]; then rm -rf "$scratch"; else echo "kept: $scratch"; fi; }
trap cleanup EXIT
git clone --quiet --no-hardlinks "$repo" "$scratch/tree"
git -C "$scratch/tree" checkout --quiet --detach "$commit"
log=$scratch/run.log

echo "cold run of $(git -C "$repo" log -1 --format='%h %s' "$commit" | cut -c1-72)"
echo "on cores $cores, $jobs jobs, ccache off, in $scratch; log: $log"
start=$(date +%s)
TIMEFORMAT='%R %U %S'
rc=0
{ time (cd "$scratch/tree" && taskset -c "$cores" env CCACHE_DISABLE=1 BRENIC_JOBS="$jobs" ./test.sh \
          >"$log" 2>&1); } 2>"$scratch/time" || rc=$?
read -r wall user sys <"$scratch/time"
lines=$(cd "$scratch/tree" && git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' |
        xargs -0 cat | wc -l)
echo "date: $(date -u -d "@$start" '+%Y-%m-%d %H:%M UTC'), load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v w="$wall" -v u="$user" -v s="$sys" -v l="$lines" -v rc="$rc" 'BEGIN {
  cpu = u + s
  printf "wall %d min %02d s, CPU %.1f min (user %.1f, system %.1f), exit %d\n",
         w / 60, w % 60, cpu / 60, u / 60, s / 60, rc
  printf "lines of source and tests: %d; %.1f CPU-s per thousand lines\n", l, cpu / (l / 1000)
}'
grep '^time: ' "$log" || true
# The build's steps and its ten slowest units, the ten slowest tests.
"$here/summary.sh" "$scratch/tree/build/test" 1 units
if [ "$rc" -ne 0 ]; then
  echo "the run failed; its last lines:"
  tail -n 40 "$log"
  keep=1
fi
exit "$rc"
