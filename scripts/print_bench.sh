#!/usr/bin/env bash
# The speed of senrok-print against the least a cairo program does for the
# same pages (bench/cairo_pages.cc): the shared-cities sweep, the biggest
# job the format allows (some 540 pages), rendered by both in turns, run by
# run, so that a drift in the machine's speed falls on both sides; the
# medians of the wall times and their ratio. Benchmarks, not tests.
#   scripts/print_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-7}
if [ ! -x "$build/cairo_pages" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j4 --target senrok senrok-print senrok_benchmark cairo_pages >/dev/null
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/senrok_benchmark" --write-shared-cities "$dir"
DAT="$dir" "$build/senrok" --sweep >"$dir/sweep.txt"
export PAPERSIZE=a4
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
: >"$dir/print.ms"
: >"$dir/cairo.ms"
for _ in $(seq "$runs"); do
  t=$(date +%s%N); "$build/senrok-print" -o "$dir/print.pdf" <"$dir/sweep.txt"; ms "$t" >>"$dir/print.ms"
  t=$(date +%s%N); "$build/cairo_pages" "$dir/cairo.pdf" <"$dir/sweep.txt"; ms "$t" >>"$dir/cairo.ms"
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
p=$(median "$dir/print.ms")
c=$(median "$dir/cairo.ms")
pages=$(pdfinfo "$dir/print.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
echo "senrok-print of the shared-cities sweep ($(wc -l <"$dir/sweep.txt") lines, ${pages:-?} pages):" \
  "$p ms; cairo_pages: $c ms; ratio $(awk -v p="$p" -v c="$c" 'BEGIN {printf "%.2f", p / c}')" \
  "(target at most 1.25)"
