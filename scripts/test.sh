#!/usr/bin/env bash
# Builds senrok and runs every test: the suite in a normal build, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer (clang, no
# report allowed), and each fuzz target for a bounded time. The last line
# sums what ctest and the fuzzers reported; the status is 0 only when
# nothing failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each stage runs even when one before it failed, so that the last line
# counts everything; a build that fails stops the script at once.
passed=0 failed=0 skipped=0 broken=0

# Adds the counts ctest wrote to the JUnit file $1 after a run that ended
# with status $2.
count_ctest() {
  local counts total fail skip
  if [ ! -f "$1" ]; then broken=1; return; fi
  counts=$(sed -n '/<testsuite/,/>/p' "$1" | tr '\t\n' '  ')
  total=$(sed -E 's/.* tests="([0-9]+)".*/\1/' <<<"$counts")
  fail=$(sed -E 's/.* failures="([0-9]+)".*/\1/' <<<"$counts")
  skip=$(sed -E 's/.* skipped="([0-9]+)".*/\1/' <<<"$counts")
  passed=$((passed + total - fail - skip)) failed=$((failed + fail)) skipped=$((skipped + skip))
  [ "$2" -eq 0 ] || [ "$fail" -gt 0 ] || broken=1  # ctest failed with no failed test
}

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSENROK_WERROR=ON \
    -DSENROK_BUILD_TESTS=ON -DSENROK_BENCHMARK=ON >/dev/null
cmake --build build -j"$jobs"
status=0
ctest --test-dir build --output-on-failure -j"$jobs" --output-junit "$work/build.xml" || status=$?
count_ctest "$work/build.xml" $status

echo "== build and test with sanitizers"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DSENROK_SANITIZE=ON -DSENROK_FUZZ=ON \
    -DSENROK_BENCHMARK=OFF -DSENROK_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
status=0
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" \
    --output-junit "$work/sanitize.xml" || status=$?
count_ctest "$work/sanitize.xml" $status

echo "== fuzz"
status=0
BUILD=build-sanitize bash scripts/fuzz.sh "${SENROK_FUZZ_SECONDS:-60}" | tee "$work/fuzz.log" || status=$?
fuzz=$(grep -E '^fuzz: [0-9]+ passed, [0-9]+ failed$' "$work/fuzz.log" || true)
if [ -n "$fuzz" ]; then
  passed=$((passed + $(awk '{print $2}' <<<"$fuzz"))) failed=$((failed + $(awk '{print $4}' <<<"$fuzz")))
fi
[ "$status" -eq 0 ] || [ -n "$fuzz" ] || broken=1

echo "tests: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$broken" -eq 0 ]
