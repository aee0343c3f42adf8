#!/usr/bin/env bash
# How fast this machine's memory reads right now, as a mark of the hour
# beside a frame figure: on a virtual machine whose host other machines
# share, the same build's frames move by a third from one hour to the next.
# Sums 64 MB of 64-bit words twenty times on one core, then on each of the
# given cores at once, and prints the GB/s of each.
#
#   tools/membw/membw.sh [CORES]        (CORES: taskset's list, default 9-12)
set -euo pipefail
cores=${1:-9-12}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/read.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
int main(void) {
    const size_t n = (size_t)64 << 20 >> 3;
    long *p = malloc(n * sizeof *p);
    if (!p) return 1;
    for (size_t i = 0; i < n; i++) p[i] = (long)i;
    struct timespec a, b;
    long s = 0;
    clock_gettime(CLOCK_MONOTONIC, &a);
    for (int r = 0; r < 20; r++) {
        /* Each round reads the words anew: the compiler may not keep one
           round's sum for the next. */
        __asm__ volatile("" : : "r"(p) : "memory");
        for (size_t i = 0; i < n; i++) s += p[i];
    }
    clock_gettime(CLOCK_MONOTONIC, &b);
    const double t = (double)(b.tv_sec - a.tv_sec) + (double)(b.tv_nsec - a.tv_nsec) * 1e-9;
    printf("%.2f %ld\n", 20.0 * 64 / 1024 / t, s);
    return 0;
}
C
cc -O3 -march=native -o "$dir/read" "$dir/read.c"
# Each core of the list, one a line.
expand() { tr ',' '\n' <<<"$1" | while IFS=- read -r a b; do seq "$a" "${b:-$a}"; done; }
list=$(expand "$cores")
one=$(taskset -c "$(head -1 <<<"$list")" "$dir/read" | cut -d' ' -f1)
pids=()
for c in $list; do
    taskset -c "$c" "$dir/read" >"$dir/out.$c" &
    pids+=($!)
done
wait "${pids[@]}"
all=$(cat "$dir"/out.* | awk '{s += $1} END {printf "%.1f", s}')
echo "$(date -u +%H:%M) UTC, load $(cut -d' ' -f1 /proc/loadavg): one core $one GB/s; cores $cores at once $all GB/s"
