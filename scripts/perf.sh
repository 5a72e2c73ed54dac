#!/usr/bin/env bash
# Measures the speed targets side by side in one run on this machine, on
# three networks: today's full-capacity worst case for the two-change
# search, the full-capacity network whose sweep writes the most (the major
# cities in two groups, every line of a group carrying all of its cities),
# and the bundled sample. For each: the batch sweep against one batch query
# of a through pair, and the interactive sweep in tmux at 80x25 against the
# batch sweep, with the bytes sent to the terminal against the bytes of the
# results. Then Enter to the last byte drawn of a query that finds 50
# journeys, the start of `senrok --version` against a static C++ hello,
# peak memory, a listing of a 200,000-byte bad name, the sweep with
# --changes 6 against the plain one, and the benchmarks.
# Benchmarks, not tests: nothing here passes or fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j4 --target senrok senrok_benchmark process_timer static_hello reading_accuracy \
  >/dev/null

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/worst" "$dir/shared" "$dir/bad" "$dir/names" "$dir/cache"
build-release/senrok_benchmark --write-worst-case "$dir/worst"
build-release/senrok_benchmark --write-real-names "$dir/names"
build-release/senrok_benchmark --write-shared-cities "$dir/shared"
# One line whose first station name is 200,000 bytes that begin no
# Shift-JIS character.
python3 - "$dir/bad/SENROK.DAT" <<'PY'
import sys
sj = lambda s: s.encode("cp932")
lines = [b"'bad name", sj("2026年1月1日現在"), sj("線"), sj("号"), b"1", b"1",
         b"\x80" * 200000 + b",,0.0", sj("東京") + b",,10.0", b"E", b"100", b"EOF"]
open(sys.argv[1], "wb").write(b"\r\n".join(lines) + b"\r\n")
PY

python3 - "$dir" "$PWD" <<'PY'
import json, os, statistics, subprocess, sys
work, root = sys.argv[1], sys.argv[2]
bin = os.path.join(root, "build-release/senrok")
timer = os.path.join(root, "build-release/process_timer")
hello = os.path.join(root, "build-release/static_hello")
networks = [("worst case", os.path.join(work, "worst"), ["名古屋", "京都"]),
            ("shared cities", os.path.join(work, "shared"), ["東京", "大阪"]),
            ("sample", os.path.join(root, "examples"), ["東京", "新大阪"])]

def env(dat):
    # The readings kept between runs in a cache of this run's own.
    return dict(os.environ, DAT=dat, LANG="C.UTF-8", XDG_CACHE_HOME=os.path.join(work, "cache"))

def micros(dat, args, runs):
    out = subprocess.run([timer, str(runs)] + args, env=env(dat), capture_output=True, text=True, check=True)
    return float(out.stdout)

def paired(dat, first, second, runs):
    # The two take turns, so that a drift in the machine's speed falls on both.
    out = subprocess.run([timer, str(runs)] + first + ["--"] + second, env=env(dat), capture_output=True,
                         text=True, check=True)
    a, b = out.stdout.split()
    return float(a), float(b)

def output_bytes(dat, args):
    return len(subprocess.run([bin] + args, env=env(dat), capture_output=True, check=True).stdout)

def peak_kib(dat, args, runs=15):
    # The median of several runs: with the address space laid out anew each
    # time, one run's peak varies by a hundred KiB or more.
    peaks = []
    for _ in range(runs):
        out = subprocess.run(["/usr/bin/time", "-f", "%M", bin] + args, env=env(dat), stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, check=True)
        peaks.append(int(out.stderr.strip().splitlines()[-1]))
    return statistics.median(peaks)

def terminal(dat, *args, runs=3):
    results = []
    for _ in range(runs):
        out = subprocess.run([sys.executable, os.path.join(root, "scripts/terminal_bench.py"), bin, dat] +
                             list(args), capture_output=True, text=True, check=True)
        results.append(json.loads(out.stdout))
    results.sort(key=lambda r: r["seconds"])
    return results[len(results) // 2]

print("| network | batch query of a through pair | batch sweep | sweep / query | "
      "interactive sweep | interactive / batch | bytes to the terminal / result bytes |")
print("|---|---|---|---|---|---|---|")
for name, dat, pair in networks:
    query, sweep = paired(dat, [bin, "--query"] + pair, [bin, "--sweep"], 150)
    result = output_bytes(dat, ["--sweep"])
    # Five runs: a run now and then takes half as long again, when the
    # print command's shell and cat start slowly beside tmux on two cores.
    screen = terminal(dat, "sweep", runs=5)
    print(f"| {name} ({' '.join(pair)}) | {query / 1000:.2f} ms | {sweep / 1000:.2f} ms | {sweep / query:.2f} | "
          f"{screen['seconds'] * 1000:.1f} ms | {screen['seconds'] * 1e6 / sweep:.2f} | "
          f"{screen['bytes']} / {result} = {screen['bytes'] / result:.3f} |")

print()
for name, dat, _ in (networks[0], networks[2]):
    plain, beyond = paired(dat, [bin, "--sweep"], [bin, "--sweep", "--changes", "6"], 150)
    print(f"--sweep --changes 6 on the {name} network: {beyond / 1000:.2f} ms against --sweep "
          f"{plain / 1000:.2f} ms, ratio {beyond / plain:.2f} (target at most 2 on the worst case)")

shared = networks[1][1]
answer = terminal(shared, "query", "東京", "大阪", runs=5)
batch = micros(shared, [bin, "--query", "東京", "大阪"], 200)
print()
print(f"50-journey query 東京 大阪 on the shared-cities network: Enter to the last byte drawn "
      f"{answer['seconds'] * 1000:.2f} ms ({answer['bytes']} bytes; a typed character's echo takes "
      f"{answer['echo_seconds'] * 1000:.2f} ms), one batch --query process {batch / 1000:.2f} ms, "
      f"ratio {answer['seconds'] * 1e6 / batch:.2f} (target at most 1)")

version, floor = paired(shared, [bin, "--version"], [hello], 1000)
print(f"senrok --version {version:.0f} us, static C++ hello {floor:.0f} us, ratio {version / floor:.2f} "
      f"(target at most 1.6)")

names = os.path.join(work, "names")
for name, dat in (("sample", networks[2][1]), ("2970 real names", names)):
    os.makedirs(os.path.join(work, "cache"), exist_ok=True)
    first = micros(dat, [bin, "--stations", "hakata"], 1)  # reads every name and keeps the readings
    version, stations = paired(dat, [bin, "--version"], [bin, "--stations", "hakata"], 200)
    print(f"senrok --stations hakata, {name}: {stations:.0f} us with the readings kept, {first:.0f} us the "
          f"first time; --version {version:.0f} us, ratio {stations / version:.2f} (target at most 3)")
    subprocess.run(["rm", "-rf", os.path.join(work, "cache")], check=True)

version_kib = peak_kib(shared, ["--version"])
for name, dat, _ in networks:
    sweep_kib = peak_kib(dat, ["--sweep"])
    print(f"peak memory (median of 15 runs), {name}: --sweep {sweep_kib:.0f} KiB / --version {version_kib:.0f} KiB = "
          f"{sweep_kib / version_kib:.2f} (target at most 1.5)")

bad = os.path.join(work, "bad")
print(f"--list of a line whose station name is 200,000 bad bytes: {micros(bad, [bin, '--list'], 20) / 1000:.2f} ms")
PY
build-release/senrok_benchmark --benchmark_filter='TwoChangeWorstCase|Sweep|Through|OneChange|List|Load|Decode|Grid|Readings|Tab'
# How well typed readings find the sample's stations, from the dictionary
# alone and with the sample's readings file.
build-release/reading_accuracy examples tests/data/sample_readings.tsv --without-file
build-release/reading_accuracy examples tests/data/sample_readings.tsv
# Names known for their irregular readings, none in the sample: read only.
build-release/reading_accuracy examples tests/data/hard_readings.tsv --without-file | head -1
