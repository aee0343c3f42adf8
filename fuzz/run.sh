#!/bin/sh
# Fuzzes the game-data reader with libFuzzer (Debian's clang and
# libclang-rt-14-dev), outside the main build.
#
#   fuzz/run.sh [seconds]          fuzz for that long (default 180)
#   fuzz/run.sh --merge            shrink fuzz/corpus to the inputs that add coverage
#
# Found inputs go to build/fuzz/corpus; copy the few worth keeping into
# fuzz/corpus (small files, at most 50), which the test suite runs once each.
# The seeds in fuzz/corpus come from the descriptions in fuzz/seeds, written
# with the build's tdxwriter tool.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${FUZZ_BUILD:-$ROOT/build/fuzz}
CXX=${CXX_FUZZ:-clang++}
mkdir -p "$OUT/gen" "$OUT/corpus"

"$CXX" -std=c++20 -O1 "$ROOT/tools/tdxgen/tdxgen.cpp" -o "$OUT/tdxgen"
"$OUT/tdxgen" "$ROOT/src/tdx/core/header/Header.schema" "$OUT/gen" Header
"$OUT/tdxgen" "$ROOT/src/com/corvex/io/tdx/Records.schema" "$OUT/gen" Engine

SRCS=$(find "$ROOT/src/runtime" "$ROOT/src/tdx" "$ROOT/src/com/corvex/io/tdx" -name '*.cpp' | sort)
GENERATED=$(find "$OUT/gen" -name Records.cpp | sort)
# shellcheck disable=SC2086
"$CXX" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$ROOT/src" -I"$OUT/gen" -I"$ROOT/fuzz" \
    $SRCS $GENERATED \
    "$ROOT/fuzz/TdxFuzzEntry.cpp" "$ROOT/fuzz/tdx_fuzzer.cpp" -pthread -o "$OUT/tdx_fuzzer"

if [ "${1:-}" = "--merge" ]; then
    mkdir -p "$OUT/merged"
    "$OUT/tdx_fuzzer" -merge=1 -max_len=16384 "$OUT/merged" "$ROOT/fuzz/corpus" "$OUT/corpus"
    echo "merged corpus in $OUT/merged"
    exit 0
fi
"$OUT/tdx_fuzzer" -max_total_time="${1:-180}" -max_len=16384 -timeout=10 -rss_limit_mb=1024 \
    "$OUT/corpus" "$ROOT/fuzz/corpus"
