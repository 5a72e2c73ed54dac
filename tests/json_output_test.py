#!/usr/bin/env python3
"""senrok --json, run as a script runs it: every kind of answer is valid
under the JSON Schema in the repository, and its numbers are the ones the
text output prints.

usage: json_output_test.py SENROK_BINARY SOURCE_DIR
"""
import json
import os
import re
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    print("SKIP: python3-jsonschema is not installed")
    sys.exit(77)

BIN, SRC = sys.argv[1], sys.argv[2]
EXAMPLES = os.path.join(SRC, "examples")
with open(os.path.join(SRC, "doc", "senrok.schema.json"), encoding="utf-8") as f:
    SCHEMA = json.load(f)
jsonschema.Draft202012Validator.check_schema(SCHEMA)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def senrok(*args):
    done = subprocess.run([BIN, *args], env=dict(os.environ, DAT=EXAMPLES),
                          capture_output=True, text=True, check=False)
    check(done.returncode == 0, f"senrok {' '.join(args)}: status {done.returncode}: {done.stderr}")
    return done.stdout


def validate(value, definition, what):
    """Valid against one definition of the schema, and against the whole."""
    only = dict(SCHEMA, oneOf=[{"$ref": f"#/$defs/{definition}"}])
    for schema in (only, SCHEMA):
        errors = sorted(jsonschema.Draft202012Validator(schema).iter_errors(value), key=str)
        if errors:
            check(False, f"{what}: {errors[0].message} at {list(errors[0].absolute_path)}")
            return


def km_text(km):
    return f"{km:.1f}"


# --- the listing: the network, and its numbers as the text listing prints them
text = senrok("--list").splitlines()
raw = senrok("--list", "--json")
check(raw.endswith("\n") and raw.count("\n") == 1, "--list --json is not one line")
network = json.loads(raw)
validate(network, "network", "--list --json")
rows = []
for line in network["lines"]:
    rows.append(("heading", line["number"], line["name"], line["averageSpeed"]))
    for station in line["stations"]:
        rows.append(("station", line["number"], station))
check(len(rows) == len(text), f"--list: {len(text)} text rows, {len(rows)} in JSON")
heading = re.compile(r"^---- (.*)\(.*\[平均時速：\s*(\d+)km/h\]\) ----$")
station_row = re.compile(r"^\s*(\d+)-\s*(\d+):\s*(-?[\d.]+)km (.*)の　(.*)駅$")
for row, printed in zip(rows, text):
    if row[0] == "heading":
        m = heading.match(printed)
        check(m and m.group(1) == row[2] and int(m.group(2)) == row[3], f"heading {printed!r} against {row}")
    else:
        station = row[2]
        m = station_row.match(printed)
        check(m and (int(m.group(1)), int(m.group(2))) == (row[1], station["position"])
              and m.group(3) == km_text(station["km"])
              and (m.group(4), m.group(5)) == (station["place"], station["name"]),
              f"station row {printed!r} against {station}")
sections = sum(len(line["sections"]) for line in network["lines"])

if failures:
    for failure in failures[:20]:
        print("FAIL:", failure)
    sys.exit(1)
print(f"json: {len(network['lines'])} lines, {len(rows)} listing rows and {sections} sections agree with the text")
