#!/usr/bin/env python3
"""senrok serve, as a client meets it: the real server on a free loopback
port answers every endpoint exactly as the batch interface does, refuses bad
requests with a JSON error, serves a fast client beside idle and slow ones,
reloads its data on SIGHUP (keeping it when the new file is bad) and stops
on SIGTERM.

usage: serve_e2e_test.py SENROK_BINARY SENROK_DRAW_BINARY SOURCE_DIR
"""
import http.client
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse

try:
    import jsonschema
except ImportError:
    print("SKIP: python3-jsonschema is not installed")
    sys.exit(77)

BIN, DRAW, SRC = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


work = tempfile.mkdtemp(prefix="senrok-serve-")
data = os.path.join(work, "data") + "/"
shutil.copytree(os.path.join(SRC, "examples"), data)
env = dict(os.environ, DAT=data, HOME=work, XDG_CONFIG_HOME=work, XDG_CACHE_HOME=work,
           LANG="C.UTF-8")


def batch(*args):
    return subprocess.run([BIN, *args], env=env, capture_output=True, check=True).stdout


class Server:
    def __init__(self):
        self.log = open(os.path.join(work, "serve.log"), "w+b")
        self.process = subprocess.Popen([BIN, "serve", "--listen", "127.0.0.1:0"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.log)
        deadline = time.monotonic() + 20
        self.port = None
        while self.port is None and time.monotonic() < deadline:
            found = re.search(rb"listening on http://127\.0\.0\.1:(\d+)/", self.text())
            if found:
                self.port = int(found.group(1))
            elif self.process.poll() is not None:
                break
            else:
                time.sleep(0.02)
        if self.port is None:
            print("FAIL: the server did not start:", self.text().decode(errors="replace"))
            sys.exit(1)

    def text(self):
        self.log.seek(0)
        return self.log.read()

    def get(self, target, method="GET", body=None, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.request(method, target, body=body, headers=headers or {})
        response = connection.getresponse()
        content = response.read()
        connection.close()
        return response.status, dict(response.getheaders()), content

    def wait_for_log(self, pattern, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if re.search(pattern, self.text()):
                return True
            time.sleep(0.02)
        return False


def url(path, **parameters):
    return path + ("?" + urllib.parse.urlencode(parameters) if parameters else "")


server = Server()
with open(os.path.join(SRC, "doc", "openapi.json"), encoding="utf-8") as f:
    OPENAPI = json.load(f)


def response_schema(path, status):
    responses = OPENAPI["paths"][path]["get"]["responses"]
    check(str(status) in responses, f"{path}: {status} is in the description")
    answer = responses.get(str(status), {})
    if "$ref" in answer:
        answer = OPENAPI["components"]["responses"][answer["$ref"].split("/")[-1]]
    content = answer.get("content", {})
    return next(iter(content.values()))["schema"] if content else None


def conforms(path, status, value):
    schema = response_schema(path, status)
    if schema is None:
        return
    # The description's references resolve within the document itself.
    try:
        jsonschema.validate(value, dict(schema, components=OPENAPI["components"]))
    except jsonschema.ValidationError as e:
        check(False, f"{path} {status}: {e.message}")


# Every endpoint against the batch interface.
journeys = [("東京", "大阪"), ("札幌", "博多"), ("東京", "どこにもない駅")]
for departure, arrival in journeys:
    for fares in (False, True):
        flags = ["/U"] if fares else []
        extra = {"fares": "1"} if fares else {}
        status, headers, body = server.get(url("/api/v1/query", **{"from": departure, "to": arrival}, **extra))
        expected = batch("--json", *flags, "--query", departure, arrival)
        check(status == 200 and body == expected, f"query {departure} {arrival} {fares}: {body[:200]!r}")
        check(headers.get("Content-Type", "").startswith("application/json"), "query's type")
        conforms("/api/v1/query", status, json.loads(body))
        status, headers, body = server.get(url("/api/v1/query.txt", **{"from": departure, "to": arrival}, **extra))
        check(status == 200 and body == batch(*flags, "--query", departure, arrival),
              f"query.txt {departure} {arrival}: {body[:200]!r}")
        status, headers, body = server.get(url("/api/v1/query.txt", **{"from": departure, "to": arrival},
                                               encoding="sjis", **extra))
        check(status == 200 and body == batch("--sjis", *flags, "--query", departure, arrival),
              f"query.txt sjis {departure} {arrival}")
        check(b"\r\n" in body, "the result file's lines end in CR LF")
        check(headers.get("Content-Disposition", "").startswith("attachment; filename="),
              f"the result file is a download: {headers}")

status, headers, body = server.get(url("/api/v1/query", **{"from": "東京", "to": "大阪"}, changes="4"))
check(status == 200 and body == batch("--json", "--changes", "4", "--query", "東京", "大阪"), "changes=4")

sweeps = {}
for fares in (False, True):
    status, headers, body = server.get(url("/api/v1/sweep", **({"fares": "1"} if fares else {})))
    sweeps[fares] = body
    check(status == 200 and body == batch("--json", *(["/U"] if fares else []), "--sweep"),
          f"sweep fares={fares}: {len(body)} bytes")
    check(headers.get("Transfer-Encoding") == "chunked", "the sweep is streamed")
    for line in body.splitlines()[:3]:
        conforms("/api/v1/sweep", status, json.loads(line))

status, headers, body = server.get(url("/api/v1/sweep", changes="5"))
check(status == 200 and body == batch("--json", "--changes", "5", "--sweep"), "sweep changes=5")
status, headers, body = server.get(url("/api/v1/stations", q="と", limit="3"))
check(status == 200 and body == batch("--json", "--limit", "3", "--stations", "と"), "stations limit=3")

status, headers, body = server.get("/api/v1/lines")
check(status == 200 and body == batch("--json", "--list"), "lines")
conforms("/api/v1/lines", status, json.loads(body))

for typed in ("とう", "東", "おおさか", "zzz"):
    status, headers, body = server.get(url("/api/v1/stations", q=typed))
    check(status == 200 and body == batch("--json", "--stations", typed), f"stations {typed}: {body[:200]!r}")
    conforms("/api/v1/stations", status, json.loads(body))


def drawn(*args, extension="svg"):
    path = os.path.join(work, "drawing." + extension)
    subprocess.run([DRAW, *args, path], env=env, check=True)
    with open(path, "rb") as f:
        return f.read()


status, headers, body = server.get(url("/api/v1/journey.svg", **{"from": "東京", "to": "大阪"}))
check(status == 200 and body == drawn("--draw-journey", "東京", "大阪"), "journey.svg")
check(headers.get("Content-Type") == "image/svg+xml", "journey.svg's type")
status, headers, body = server.get("/api/v1/lines.svg")
check(status == 200 and body == drawn("--draw-lines"), "lines.svg")


def pdf_info(document):
    """pdfinfo's page count and page size of a PDF, None when it is not one."""
    path = os.path.join(work, "info.pdf")
    with open(path, "wb") as f:
        f.write(document)
    run = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    if run.returncode != 0 or not document.startswith(b"%PDF-"):
        return None
    fields = dict(line.split(":", 1) for line in run.stdout.splitlines() if ":" in line)
    return fields["Pages"].strip(), fields["Page size"].strip()


# The PDF drawings carry the time they were made, so they are compared by
# what pdfinfo sees, not byte for byte.
for target, args, name in [
    (url("/api/v1/journey.pdf", **{"from": "東京", "to": "大阪"}), ("--draw-journey", "東京", "大阪"),
     "filename*=UTF-8''%E6%9D%B1%E4%BA%AC-%E5%A4%A7%E9%98%AA.pdf"),
    ("/api/v1/lines.pdf", ("--draw-lines",), "filename*=UTF-8''lines.pdf"),
]:
    status, headers, body = server.get(target)
    served = pdf_info(body)
    check(status == 200 and served is not None, f"{target}: {status}, a PDF")
    check(served == pdf_info(drawn(*args, extension="pdf")), f"{target}: {served}")
    check(headers.get("Content-Type") == "application/pdf", f"{target}'s type")
    disposition = headers.get("Content-Disposition", "")
    check(disposition.startswith("attachment; ") and disposition.endswith(name), disposition)

status, headers, body = server.get("/healthz")
check((status, body) == (200, b"ok\n"), "healthz")
status, headers, body = server.get("/")
with open(os.path.join(SRC, "web", "index.html"), "rb") as f:
    check(status == 200 and body == f.read(), "the page")
check(headers.get("Content-Type") == "text/html; charset=utf-8", "the page's type")
check(headers.get("Content-Security-Policy") == "default-src 'self'", "the page's policy")
check(headers.get("X-Content-Type-Options") == "nosniff", "nosniff")
status, headers, body = server.get("/api/v1/openapi.json")
check(status == 200 and json.loads(body) == OPENAPI, "the description")
for path in OPENAPI["paths"]:
    status, headers, body = server.get(url(path, **({"from": "東京", "to": "大阪", "q": "と"})))
    check(status == 200, f"{path} of the description is served: {status}")

# Bad requests: a 4xx and {"error": ...}, in the description's form.
bad = [
    (url("/api/v1/query", to="大阪"), 400),
    (url("/api/v1/query", **{"from": "東京"}), 400),
    (url("/api/v1/query", **{"from": "", "to": "大阪"}), 400),
    ("/api/v1/query?from=%FF%FE&to=%E5%A4%A7%E9%98%AA", 400),
    ("/api/v1/query?from=%E6%9D%B1%00&to=%E5%A4%A7%E9%98%AA", 400),
    (url("/api/v1/query", **{"from": "東京", "to": "東京"}), 400),
    (url("/api/v1/query", **{"from": "東京", "to": "大阪", "fares": "2"}), 400),
    (url("/api/v1/query", **{"from": "東京", "to": "大阪", "changes": "9"}), 400),
    (url("/api/v1/query", **{"from": "😀", "to": "大阪"}), 400),
    (url("/api/v1/query", **{"from": "東" * 100, "to": "大阪"}), 400),
    (url("/api/v1/query.txt", **{"from": "東京", "to": "大阪", "encoding": "latin1"}), 400),
    (url("/api/v1/stations"), 400),
    (url("/api/v1/stations", q="と", limit="0"), 400),
    (url("/api/v1/stations", q="と", limit="1x"), 400),
    (url("/api/v1/sweep", changes="1"), 400),
    (url("/api/v1/journey.svg", **{"from": "東京"}), 400),
    (url("/api/v1/journey.pdf", **{"from": "東京"}), 400),
    (url("/api/v1/journey.pdf", **{"from": "東京", "to": "大阪", "fares": "2"}), 400),
    ("/api/v1/nothing", 404),
    ("/../CMakeLists.txt", 404),
    ("/web/index.html", 404),
]
for target, expected in bad:
    status, headers, body = server.get(target)
    check(status == expected, f"{target}: {status}, not {expected}")
    try:
        check(set(json.loads(body)) == {"error"}, f"{target}: {body!r}")
    except ValueError:
        check(False, f"{target}: not JSON: {body!r}")
status, headers, body = server.get("/api/v1/query", method="POST", body=b"x=1")
check(status in (405, 413) and "error" in json.loads(body), f"POST: {status}")
status, headers, body = server.get("/api/v1/lines", method="DELETE")
check(status == 405 and headers.get("Allow") == "GET, HEAD", f"DELETE: {status}")
status, headers, body = server.get("/api/v1/lines?" + "a" * 20000)
check(400 <= status < 500, f"a long URL: {status}")
status, headers, body = server.get("/healthz", headers={"X-Filler": "b" * 20000})
check(400 <= status < 500, f"long headers: {status}")
status, headers, body = server.get("/healthz")
check(status == 200, "the server is still there")

# A fast client beside a thousand idle connections and one whose request
# never ends.
idle = []
for _ in range(1000):
    s = socket.create_connection(("127.0.0.1", server.port))
    idle.append(s)
slow = socket.create_connection(("127.0.0.1", server.port))
slow.sendall(b"GET /api/v1/lines HTTP/1.1\r\nHost: x\r\nX-Slow: ")
for _ in range(3):
    slow.sendall(b"a")
    start = time.monotonic()
    status, headers, body = server.get(url("/api/v1/query", **{"from": "東京", "to": "大阪"}))
    check(status == 200 and time.monotonic() - start < 5, "a fast client beside slow ones")
for s in idle:
    s.close()
slow.close()

# SIGHUP: a good file (here without the fare table) replaces the data, a bad
# one keeps it and the log says what the checker found.
os.rename(os.path.join(data, "UNCHIN.DAT"), os.path.join(work, "UNCHIN.DAT"))
server.process.send_signal(signal.SIGHUP)
check(server.wait_for_log(rb"data reloaded"), "the reload is logged")
status, headers, body = server.get(url("/api/v1/query", **{"from": "東京", "to": "大阪", "fares": "1"}))
check(status == 409 and "error" in json.loads(body), f"no fares after the reload: {status}")
before = server.get("/api/v1/lines")[2]
with open(os.path.join(data, "SENROK.DAT"), "r+b") as f:
    f.truncate(300)  # a line's stations without their end
server.process.send_signal(signal.SIGHUP)
check(server.wait_for_log(rb"reload failed"), "the failed reload is logged")
check(server.wait_for_log("senrok --check: エラー 1 件".encode()), "with the checker's summary")
check(server.get("/api/v1/lines")[2] == before, "the earlier data stays")

# SIGTERM: a request in flight is answered, then the server ends with 0
# within a second; one that takes longer than the grace (a slow build) is
# cut at its end.
streamed = http.client.HTTPConnection("127.0.0.1", server.port, timeout=10)
streamed.request("GET", "/api/v1/sweep")
response = streamed.getresponse()
server.process.send_signal(signal.SIGTERM)
start = time.monotonic()
try:
    code = server.process.wait(timeout=5)
except subprocess.TimeoutExpired:
    server.process.kill()
    code = None
stopped_after = time.monotonic() - start
check(code == 0 and stopped_after < 3, f"SIGTERM: {code} after {stopped_after:.2f}s")
try:
    whole = response.read() == sweeps[False]
except http.client.IncompleteRead:
    whole = False
check(whole or stopped_after > 0.7, "the sweep in flight was answered whole")
try:
    socket.create_connection(("127.0.0.1", server.port), timeout=1).close()
    check(False, "nothing listens after the stop")
except OSError:
    pass

log = server.text().decode("utf-8", errors="replace")
check(re.search(r'^127\.0\.0\.1 "GET /api/v1/query" 200 \d+ ', log, re.M), "access-log lines")
shutil.rmtree(work)
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("all passed")
