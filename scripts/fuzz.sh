#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60) each, all at once, from the
# seeds in fuzz/corpus; fails on any finding. Needs the sanitizer build
# (scripts/test.sh makes it in build-sanitize). A longer session:
#   bash scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${BUILD:-build-sanitize}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
targets="route_data fare_table typed_line mask line_editor drawing print_input request"
pids=()
for target in $targets; do
  mkdir -p "$work/$target"
  # New inputs go to the scratch corpus; the seeds in the repository stay as they are.
  # The harness keeps its own reference to well under a second, so a run
  # past the timeout is the product's.
  # A target may leave out leaks of a library it uses (fuzz/TARGET.supp).
  lsan=""
  [ ! -f "fuzz/$target.supp" ] || lsan="suppressions=$PWD/fuzz/$target.supp"
  LSAN_OPTIONS=$lsan "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=3 \
      -rss_limit_mb=4096 -artifact_prefix="$work/$target-" "$work/$target" "fuzz/corpus/$target" \
      >"$work/$target.log" 2>&1 &
  pids+=($!)
done
status=0
passed=0 failed=0
i=0
for target in $targets; do
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz $target: $(grep -Eo 'Done [0-9]+ runs.*' "$work/$target.log" | tail -n 1)"
  else
    status=1
    failed=$((failed + 1))
    echo "fuzz $target: FINDING"
    tail -n 40 "$work/$target.log"
    for f in "$work/$target"-*; do [ -e "$f" ] && { echo "input: $f"; od -c "$f" | head -20; }; done
  fi
  i=$((i + 1))
done
echo "fuzz: $passed passed, $failed failed"
exit $status
