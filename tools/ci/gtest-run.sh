#!/bin/sh
# Runs a GoogleTest binary (a shard of it, or one case) and fails when the
# binary ended before GoogleTest's own end, as a case that ends the whole
# process would, whatever its exit code: GoogleTest removes the file named by
# TEST_PREMATURE_EXIT_FILE only once every case of its run has run.
#
#   gtest-run.sh BINARY [ARGUMENT...]
marker=$(mktemp "${TMPDIR:-/tmp}/brenic-gtest.XXXXXX") || exit 1
TEST_PREMATURE_EXIT_FILE=$marker "$@"
status=$?
if [ -e "$marker" ]; then
  rm -f "$marker"
  echo "gtest-run.sh: $1 ended (status $status) before all of its cases had run"
  exit 1
fi
exit "$status"
