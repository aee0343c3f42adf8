#!/bin/sh
# Fuzzes the map reader and the map build with libFuzzer, in a clang build
# of its own (BRENIC_FUZZ: every layer with coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer).
#
#   fuzz/map_run.sh [seconds]      fuzz for that long (default 180)
#   fuzz/map_run.sh --check        the test run's short bounded run (30 s);
#                                  exits 77 (skipped) without clang's libFuzzer
#   fuzz/map_run.sh --merge        shrink fuzz/map-corpus to the inputs that add coverage
#
# The seeds are the fixture maps (tests/game/map/fixtures) and fuzz/map-corpus;
# found inputs go to the build's corpus folder: copy the few worth keeping
# into fuzz/map-corpus (small files, at most 50), which the game's tests run
# once each.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${FUZZ_BUILD:-$ROOT/build/fuzz-map}
CC_FUZZ=${CC_FUZZ:-clang}
CXX_FUZZ=${CXX_FUZZ:-clang++}
JOBS=${BRENIC_JOBS:-$(nproc)}
MODE=${1:-180}

# Without a compiler that links libFuzzer there is nothing to run.
mkdir -p "$OUT"
probe="$OUT/probe"
if ! command -v "$CXX_FUZZ" >/dev/null 2>&1 ||
   ! printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' |
     "$CXX_FUZZ" -x c++ -fsanitize=fuzzer - -o "$probe" >/dev/null 2>&1; then
    echo "map fuzzer: no $CXX_FUZZ with libFuzzer; skipped"
    [ "$MODE" = "--check" ] && exit 77
    exit 1
fi
rm -f "$probe"

cmake -S "$ROOT" -B "$OUT" -G Ninja -DCMAKE_C_COMPILER="$CC_FUZZ" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
    -DBRENIC_SANITIZE=ON -DBRENIC_TESTS=OFF -DBRENIC_BENCHMARKS=OFF -DBRENIC_FUZZ=ON >"$OUT/configure.log"
cmake --build "$OUT" --target map_fuzzer -j "$JOBS" >"$OUT/build.log" || { tail -40 "$OUT/build.log"; exit 1; }

SEEDS="$ROOT/tests/game/map/fixtures $ROOT/fuzz/map-corpus"
mkdir -p "$OUT/corpus"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
case "$MODE" in
--merge)
    rm -rf "$OUT/merged" && mkdir -p "$OUT/merged"
    # shellcheck disable=SC2086
    "$OUT/map_fuzzer" -merge=1 -max_len=16384 "$OUT/merged" "$ROOT/fuzz/map-corpus" "$OUT/corpus"
    echo "merged corpus in $OUT/merged"
    exit 0 ;;
--check) SECONDS_TO_RUN=30 ;;
*) SECONDS_TO_RUN=$MODE ;;
esac
# shellcheck disable=SC2086
exec "$OUT/map_fuzzer" -max_total_time="$SECONDS_TO_RUN" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$ROOT/fuzz/map.dict" -artifact_prefix="$OUT/" "$OUT/corpus" $SEEDS
