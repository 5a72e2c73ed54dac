#!/usr/bin/env python3
"""Writes the order in which the release senrok's linker lays out its code
and read-only data: first what a start and `--version` touch, then what the
sweep, a query and the listing touch, each in the order of first use.

The kernel maps a program's file in windows of 64 KiB around every page it
touches, so a run's resident memory is decided by how many windows its code
and tables are spread over. Laid out in the order of use, a start and a
sweep touch a few windows each instead of most of the program.

  hot_symbols.py SENROK_BINARY OUTPUT

Each run goes through valgrind's lackey, which reports every instruction and
data address; the addresses are named through the binary's symbol table.
A symbol the code no longer has is passed over by the linker, so the file
only needs making again when much of the code has changed.
"""
import bisect
import os
import subprocess
import sys
import tempfile

# Where valgrind maps a position-independent program.
VALGRIND_BASE = 0x108000


def symbols(binary):
    """(start, end, name) of every sized symbol, by start."""
    out = subprocess.run(["nm", "-S", "-n", binary], capture_output=True, text=True, check=True).stdout
    table = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[2] in "tTrRdDbBuVvWw":
            start, size = int(parts[0], 16), int(parts[1], 16)
            if size > 0:
                table.append((start, start + size, parts[3]))
    table.sort()
    return table


def add_used(binary, args, env, table, entry, seen, order):
    """Appends to `order` the symbols one run uses that it does not hold yet."""
    starts = [s for s, _, _ in table]
    lo, hi = VALGRIND_BASE, VALGRIND_BASE + table[-1][1]
    entry_seen = False
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "lackey")
        os.mkfifo(log)
        run = subprocess.Popen(["valgrind", "--tool=lackey", "--trace-mem=yes", "--log-file=" + log, binary] + args,
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(log, "rb") as lines:
            for line in lines:
                if len(line) < 4 or line[0] not in b" I":
                    continue
                address = int(line[3:].split(b",", 1)[0], 16)
                if not lo <= address < hi:
                    continue
                offset = address - VALGRIND_BASE
                if offset == entry:
                    entry_seen = True
                i = bisect.bisect_right(starts, offset) - 1
                if i >= 0 and offset < table[i][1]:
                    name = table[i][2]
                    if name not in seen:
                        seen.add(name)
                        order.append(name)
        run.wait()
    if not entry_seen:
        raise SystemExit("the program was not where valgrind maps it: %#x" % VALGRIND_BASE)


def main():
    binary, output = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env = dict(os.environ, DAT=os.path.join(root, "examples"), LANG="C.UTF-8")
    table = symbols(binary)
    header = subprocess.run(["readelf", "-h", binary], capture_output=True, text=True, check=True).stdout
    entry = int(header.split("Entry point address:")[1].split()[0], 16)
    runs = [["--version"], ["--sweep"], ["--query", "東京", "新大阪"], ["--list"],
            ["--sweep", "--sjis"], ["--query", "東京", "新大阪", "--json"]]
    seen, order = set(), []
    for args in runs:
        add_used(binary, args, env, table, entry, seen, order)
    with open(output, "w") as f:
        f.write("# The release senrok's code and tables in the order a start, a sweep, a\n"
                "# query and the listing first use them. Made by scripts/hot_symbols.py.\n")
        f.write("\n".join(order) + "\n")
    print("%d symbols" % len(order))


if __name__ == "__main__":
    main()
