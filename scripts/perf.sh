#!/usr/bin/env bash
# Measures the speed targets on the full-capacity worst-case network, in one
# run on this machine: the sweep against one through-train query (wall
# time), the sweep's peak memory against `senrok --version`, and the
# benchmarks of the indexed search against the exhaustive scans.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target senrok senrok_benchmark >/dev/null 2>&1

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
build-release/senrok_benchmark --write-worst-case "$dir"
export DAT="$dir"
bin=build-release/senrok

python3 - "$bin" <<'PY'
import statistics, subprocess, sys, time, resource
bin = sys.argv[1]
def wall(args, runs=200):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run([bin] + args, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - t)
    return statistics.median(times)
def peak_kib(args):
    out = subprocess.run(["/usr/bin/time", "-f", "%M", bin] + args, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True)
    return int(out.stderr.strip().splitlines()[-1])
query = wall(["--query", "名古屋", "京都"])
sweep = wall(["--sweep"])
print(f"senrok --query 名古屋 京都: {query*1000:.2f} ms (median of 200)")
print(f"senrok --sweep:            {sweep*1000:.2f} ms (median of 200)")
print(f"sweep / through query:     {sweep/query:.2f} (target at most 3)")
version, sweep_mem = peak_kib(["--version"]), peak_kib(["--sweep"])
print(f"peak memory: --version {version} KiB, --sweep {sweep_mem} KiB, ratio {sweep_mem/version:.2f} (target at most 1.5)")
PY
build-release/senrok_benchmark --benchmark_filter='TwoChangeWorstCase|Sweep|Through|OneChange|List|Load'
