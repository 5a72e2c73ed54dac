#!/usr/bin/env python3
"""senrok --json, run as a script runs it: every kind of answer is valid
under the JSON Schema in the repository, and its numbers are the ones the
text output prints.

usage: json_output_test.py SENROK_BINARY SOURCE_DIR
"""
import atexit
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    print("SKIP: python3-jsonschema is not installed")
    sys.exit(77)

BIN, SRC = sys.argv[1], sys.argv[2]
EXAMPLES = os.path.join(SRC, "examples")
# The readings senrok keeps go to a cache of this run, not the user's.
CACHE = tempfile.mkdtemp(prefix="senrok-json-")
atexit.register(shutil.rmtree, CACHE, True)
with open(os.path.join(SRC, "doc", "senrok.schema.json"), encoding="utf-8") as f:
    SCHEMA = json.load(f)
jsonschema.Draft202012Validator.check_schema(SCHEMA)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def senrok(*args):
    done = subprocess.run([BIN, *args], env=dict(os.environ, DAT=EXAMPLES, XDG_CACHE_HOME=CACHE),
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


# --- answers: each journey's kind, pattern, stations and totals as the text prints them
HEADINGS = {"乗換なし": ("through", "through")}
CHANGES = {"through": 0, "oneChange": 1, "twoChanges": 2}
for count, kind in (("１", "oneChange"), ("２", "twoChanges"), ("３", "moreChanges"),
                    ("４", "moreChanges"), ("５", "moreChanges"), ("６", "moreChanges")):
    HEADINGS[f"乗換{count}回"] = (kind, "only")
    HEADINGS[f"乗換{count}回・最短時間パターン"] = (kind, "fastest")
    HEADINGS[f"乗換{count}回・最短距離パターン"] = (kind, "shortest")
totals_row = re.compile(r"^距離は\s*%?([\d.]+)km  所要時間は約\s*(\d+):\s*(\d+)$")
fare_row = re.compile(r"^運賃は\s*([\d,]+)円$")
ride_row = re.compile(r"^(.*)－(.*)間は、")


def journeys_of_text(block):
    """The journeys a text answer prints: kind, pattern, ridden stretches, totals, fare."""
    journeys = []
    for row in block[1:]:
        heading = re.fullmatch(r"＝＝＝　(.*?)　＝＝＝", row)
        if heading:
            kind, pattern = HEADINGS[heading.group(1)]
            journeys.append({"kind": kind, "pattern": pattern, "stretches": [], "fare": None})
        elif totals_row.match(row):
            km, hours, minutes = totals_row.match(row).groups()
            journeys[-1]["totals"] = (km, f"{int(hours)}:{int(minutes):02d}")
        elif fare_row.match(row):
            journeys[-1]["fare"] = int(fare_row.match(row).group(1).replace(",", ""))
        elif ride_row.match(row) and journeys:
            journeys[-1]["stretches"].append(ride_row.match(row).groups())
    return journeys


def compare(answer, block, fares, what):
    departure, arrival = block[0][:-1].split("－")
    check((answer["departure"], answer["arrival"]) == (departure, arrival), f"{what}: {block[0]} against {answer}")
    check(answer["found"] == (block[1:] != ["見つからない"]), f"{what}: found is {answer['found']}")
    printed = journeys_of_text(block)
    check(len(printed) == len(answer["journeys"]), f"{what}: {len(printed)} journeys printed, {len(answer['journeys'])} in JSON")
    for journey, text in zip(answer["journeys"], printed):
        seen.add((journey["kind"], journey["pattern"], fares))
        check((journey["kind"], journey["pattern"]) == (text["kind"], text["pattern"]), f"{what}: {journey['kind']} {journey['pattern']} against {text}")
        check((km_text(journey["km"]), journey["time"]) == text["totals"], f"{what}: totals {journey['km']} {journey['time']} against {text['totals']}")
        check(journey["changes"] == len(journey["legs"]) - 1 and
              CHANGES.get(journey["kind"], journey["changes"]) == journey["changes"] and
              (journey["kind"] == "moreChanges") == (journey["changes"] >= 3),
              f"{what}: {journey['changes']} changes in a {journey['kind']} journey of {len(journey['legs'])} legs")
        check(journey["minutes"] == int(journey["time"].split(":")[0]) * 60 + int(journey["time"].split(":")[1]), f"{what}: minutes")
        check(("fare" in journey) == fares and journey.get("fare") == text["fare"], f"{what}: fare {journey.get('fare')} against {text['fare']}")
        if journey["kind"] != "through":
            legs = [(leg["from"]["name"], leg["to"]["name"]) for leg in journey["legs"]]
            check(legs == text["stretches"], f"{what}: legs {legs} against {text['stretches']}")
        for leg, following in zip(journey["legs"], journey["legs"][1:]):
            check(leg["to"]["name"] == following["from"]["name"], f"{what}: the legs do not meet")


def blocks(text):
    """The answers of a text output: each ends with an empty line."""
    return [block.split("\n") for block in text.split("\n\n") if block]


seen = set()
answers = 0
queries = [("東京", "大阪"), ("東京", "秋田"), ("札幌", "名古屋"), ("大阪", "札幌"), ("東京", "どこにもない"),
           ("東京", "金木")]
# Why nothing was found: a name no line carries, or a station no journey reaches.
for arrival, reason in (("どこにもない", "unknownStation"), ("金木", "noRoute")):
    answer = json.loads(senrok("--query", "東京", arrival, "--json"))
    check(answer.get("reason") == reason, f"東京 {arrival}: reason {answer.get('reason')}")
    check(answer.get("unknown", []) == ([arrival] if reason == "unknownStation" else []),
          f"東京 {arrival}: unknown {answer.get('unknown')}")
for fares in (False, True):
    switches = ["/U"] if fares else []
    for departure, arrival in queries:
        what = f"{' '.join(switches)} --query {departure} {arrival}"
        raw = senrok(*switches, "--query", departure, arrival, "--json")
        check(raw.count("\n") == 1, f"{what}: not one line")
        answer = json.loads(raw)
        validate(answer, "answer", what)
        text_blocks = blocks(senrok(*switches, "--query", departure, arrival))
        if check(len(text_blocks) == 1, f"{what}: text of {len(text_blocks)} answers"):
            compare(answer, text_blocks[0], fares, what)
        answers += 1
    # The sweep: JSON Lines, one answer per pair in the order of the text sweep;
    # and with the journeys beyond two changes where nothing is found within them.
    for beyond in ([], ["--changes", "4"]):
        lines = senrok(*switches, *beyond, "--sweep", "--json").splitlines()
        text_blocks = blocks(senrok(*switches, *beyond, "--sweep"))
        what = " ".join(["sweep", *beyond])
        check(len(lines) == len(text_blocks) == 435, f"{what}: {len(lines)} JSON lines, {len(text_blocks)} text answers")
        for number, (raw, block) in enumerate(zip(lines, text_blocks), 1):
            answer = json.loads(raw)
            validate(answer, "answer", f"{what} line {number}")
            compare(answer, block, fares, f"{what} line {number}")
            answers += 1

# The check: one object, the sample's one warning kept on purpose.
raw = senrok("/U", "--check", "--json")
check(raw.count("\n") == 1, "--check --json: not one line")
checked = json.loads(raw)
validate(checked, "check", "--check --json")
check((checked["errors"], checked["warnings"], len(checked["diagnostics"])) == (0, 1, 1),
      f"--check --json: {checked['errors']} errors, {checked['warnings']} warnings")

# The stations a text may mean: an array, best first.
found = json.loads(senrok("--stations", "hakata", "--json"))
validate(found, "stations", "--stations --json")
check(found and found[0] == {"name": "博多", "reading": "はかた", "match": "reading"},
      f"--stations hakata --json: {found[:1]}")

for kind, pattern in (("through", "through"), ("oneChange", "fastest"), ("oneChange", "shortest"),
                      ("oneChange", "only"), ("twoChanges", "fastest"), ("moreChanges", "only"),
                      ("moreChanges", "fastest"), ("moreChanges", "shortest")):
    check((kind, pattern, True) in seen, f"no {kind} {pattern} journey was checked")

if failures:
    for failure in failures[:20]:
        print("FAIL:", failure)
    sys.exit(1)
print(f"json: {len(network['lines'])} lines, {len(rows)} listing rows and {sections} sections; "
      f"{answers} answers with {len(seen)} kinds of journey agree with the text")
