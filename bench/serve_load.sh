#!/usr/bin/env bash
# Measures `senrok serve` on loopback, side by side in one run: query
# throughput and p99 latency at 64 connections against the server's own
# /healthz (wrk), with the server in all its threads and pinned to one core;
# and /api/v1/sweep of the full-capacity networks against the batch
# `senrok --sweep --json` of the same network. Benchmarks, not tests:
# nothing here passes or fails.
# usage: bench/serve_load.sh [SECONDS]   (the length of each wrk run, 5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
command -v wrk >/dev/null || { echo "wrk is not installed (apt-get install wrk)"; exit 1; }
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target senrok senrok-serve senrok_benchmark >/dev/null

dir=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ]; then kill -TERM "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  server=
}
trap 'stop_server; rm -rf "$dir"' EXIT
mkdir -p "$dir/worst" "$dir/shared"
build-release/senrok_benchmark --write-worst-case "$dir/worst" >/dev/null
build-release/senrok_benchmark --write-shared-cities "$dir/shared" >/dev/null

# Starts the server on DAT=$1 with the command prefix $2 (for taskset);
# sets $server and $port.
start_server() {
  : >"$dir/log"
  DAT=$1 $2 build-release/senrok-serve --listen 127.0.0.1:0 ${3:+--threads $3} 2>"$dir/log" &
  server=$!
  for _ in $(seq 200); do
    port=$(sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$dir/log")
    [ -n "$port" ] && return
    sleep 0.05
  done
  echo "the server did not start"; cat "$dir/log"; exit 1
}

# wrk's figures of one run: requests/s, p99 in ms, errors.
load() {
  $wrk_prefix wrk -t4 -c64 -d"${seconds}s" --latency "http://127.0.0.1:$port$1" >"$dir/wrk" 2>&1
  python3 - "$dir/wrk" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
rate = float(re.search(r"Requests/sec:\s*([\d.]+)", text).group(1))
p99 = re.search(r"99%\s+([\d.]+)(us|ms|s)\b", text)
ms = float(p99.group(1)) * {"us": 0.001, "ms": 1, "s": 1000}[p99.group(2)]
errors = sum(int(n) for n in re.findall(r"(?:connect|read|write|timeout) (\d+)", text))
errors += int((re.search(r"Non-2xx or 3xx responses: (\d+)", text) or [0, 0])[1])
print(f"{rate:.0f} {ms:.3f} {errors}")
PY
}

query='/api/v1/query?from=%E6%9D%B1%E4%BA%AC&to=%E5%A4%A7%E9%98%AA'
worst_query='/api/v1/query?from=%E5%90%8D%E5%8F%A4%E5%B1%8B&to=%E4%BA%AC%E9%83%BD'
compare() {  # a title, then the paths: the reference first
  local title=$1; shift
  echo "$title"
  for round in 1 2; do
    for path in "$@"; do
      read -r rate p99 errors < <(load "$path")
      printf '  round %d %-44.44s %9s req/s  p99 %8s ms  errors %s\n' "$round" "$path" "$rate" "$p99" "$errors"
    done
  done
}

wrk_prefix=
echo "wrk -t4 -c64 -d${seconds}s, the sample network; $(nproc) processors"
start_server examples/ ""
compare "server in its default threads:" /healthz "$query"
stop_server
# The server on processor 0, wrk on the others.
wrk_prefix="taskset -c 1-$(($(nproc) - 1))"
start_server examples/ "taskset -c 0" 1
compare "server on one core (one thread), wrk on the others:" /healthz "$query"
stop_server
start_server "$dir/worst/" "taskset -c 0" 1
compare "the full-capacity worst case, one core:" /healthz "$worst_query"
stop_server

# The sweep: median of five, the batch run and the server's answer in turns.
for network in worst shared; do
  start_server "$dir/$network/" ""
  python3 - "$dir/$network/" "$port" "$network" <<'PY'
import os, statistics, subprocess, sys, time, urllib.request
data, port, name = sys.argv[1], sys.argv[2], sys.argv[3]
env = dict(os.environ, DAT=data)
batch_times, serve_times = [], []
for _ in range(5):
    start = time.perf_counter()
    batch = subprocess.run(["build-release/senrok", "--sweep", "--json"], env=env,
                           capture_output=True, check=True).stdout
    batch_times.append(time.perf_counter() - start)
    start = time.perf_counter()
    served = urllib.request.urlopen(f"http://127.0.0.1:{port}/api/v1/sweep").read()
    serve_times.append(time.perf_counter() - start)
    assert served == batch, "the served sweep differs from the batch one"
b, s = statistics.median(batch_times), statistics.median(serve_times)
print(f"sweep of the {name} network ({len(batch)} bytes): batch --sweep --json {b * 1000:.1f} ms, "
      f"/api/v1/sweep {s * 1000:.1f} ms, ratio {s / b:.2f}")
PY
  stop_server
done
