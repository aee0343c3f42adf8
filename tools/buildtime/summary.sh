#!/usr/bin/env bash
# Where a run's time went: the build steps that ninja logged (from a given
# line of its log on, so that an incremental build shows only its own
# steps), the ten slowest of them, and the ten slowest tests of ctest's last
# run in the same build folder. Prints what it finds and never fails: CI
# calls it at the end of every run.
#
#   tools/buildtime/summary.sh BUILD_DIR [FIRST_LOG_LINE] [units]
#
# With "units" the slowest steps are those that compile a unit (an object
# file), links and the rest left out.
#
# Ninja's times are wall times of each step (other jobs and other load
# lengthen them); the steps' CPU time is what test.sh prints for the phase.
dir=${1:?usage: summary.sh BUILD_DIR [FIRST_LOG_LINE] [units]}
first=${2:-1}
only=${3:-}
top=${BRENIC_SUMMARY_TOP:-10}

log=$dir/.ninja_log
if [ -r "$log" ]; then
  # A log rewritten since (ninja compacts it) is shorter than its old start.
  lines=$(wc -l <"$log")
  [ "$first" -le "$lines" ] || first=1
  # Format v5: start end mtime output hash, times in ms. A step with several
  # outputs has one line per output with the same times and hash.
  tail -n "+$first" "$log" | awk -F'\t' -v top="$top" -v only="$only" '
    /^#/ || NF < 5 { next }
    { key = $1 "\t" $2 "\t" $5
      if (!(key in seen)) { seen[key] = 1; n++; ms[n] = $2 - $1; out[n] = $4 }
      else out[seen_n[key]] = out[seen_n[key]] " +"
      seen_n[key] = n }
    END {
      if (n == 0) { print "build: no steps run"; exit }
      for (i = 1; i <= n; i++) total += ms[i]
      printf "build: %d steps, %.0f s of step time\n", n, total / 1000
      if (only == "units") {
        for (i = 1; i <= n; i++) if (out[i] !~ /\.o( \+)?$/) used[i] = 1
        print "slowest units:"
      }
      # selection of the slowest, n is small
      for (k = 1; k <= top && k <= n; k++) {
        best = 0
        for (i = 1; i <= n; i++) if (!(i in used) && (best == 0 || ms[i] > ms[best])) best = i
        used[best] = 1
        printf "  %7.1f s  %s\n", ms[best] / 1000, out[best]
      }
    }'
else
  echo "build: no ninja log in $dir"
fi

tlog=$dir/Testing/Temporary/LastTest.log
if [ -r "$tlog" ]; then
  # Each test is a block: "N/M Test: NAME" ... "Test time = S sec".
  awk -v top="$top" '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
    /^Test time = / && name != "" { n++; t[n] = $4 + 0; nm[n] = name; total += $4; name = ""; next }
    /^Test (Passed|Failed)|^Test timed out|^Exception/ && n > 0 { if ($0 !~ /Passed/) bad[n] = 1 }
    END {
      if (n == 0) { print "tests: none in the last run"; exit }
      printf "tests: %d, %.0f s of test time\n", n, total
      for (k = 1; k <= top && k <= n; k++) {
        best = 0
        for (i = 1; i <= n; i++) if (!(i in used) && (best == 0 || t[i] > t[best])) best = i
        used[best] = 1
        printf "  %7.1f s  %s%s\n", t[best], nm[best], (best in bad) ? " (failed)" : ""
      }
    }' "$tlog"
else
  echo "tests: no ctest log in $dir"
fi
exit 0
