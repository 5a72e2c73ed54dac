#!/usr/bin/env bash
# Builds senrok and runs every test: the suite in a normal build, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer (clang, no
# report allowed), and each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSENROK_WERROR=ON \
    -DSENROK_BUILD_TESTS=ON -DSENROK_BENCHMARK=ON >/dev/null
cmake --build build -j"$jobs"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir build --output-on-failure -j"$jobs" | tee "$log"

echo "== build and test with sanitizers"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DSENROK_SANITIZE=ON -DSENROK_FUZZ=ON \
    -DSENROK_BENCHMARK=OFF -DSENROK_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" | tee -a "$log"

echo "== fuzz"
BUILD=build-sanitize bash scripts/fuzz.sh "${SENROK_FUZZ_SECONDS:-60}"

# Every step above stops the script on a failure, so all that ran passed.
passed=$(grep -Eo 'tests passed, 0 tests failed out of [0-9]+' "$log" | awk '{s += $NF} END {print s + 4}')
echo "tests: $passed passed, 0 failed"
