#!/usr/bin/env python3
"""Figures of the web page of `senrok serve`, measured in headless Chromium
on loopback, side by side with their references in the same run:
  - from Enter in the arrival field to the answer drawn (lines and journey
    in the page, the next frame painted), against the bare /api/v1/query
    request made by the page's own fetch, the median of 20 each;
  - the page and its files compressed (gzip -9), against 100 KB;
  - the first load of the page (cache off, to the load event), against a
    static page of the same size served by python3 -m http.server, the
    median of 10 each.
usage: web_bench.py SENROK SOURCE_DIR"""
import gzip
import http.server
import os
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests'))
import web_page_e2e as e2e  # noqa: E402  (re-runs under the system's python3 when needed)

RUNS = 20
LOADS = 10

# Sets window.linesDrawn and window.drawn to the times from the Enter key
# to the frame after the answer's lines are in the page, and after its
# drawing is in as well.
WATCH_ANSWER = """
window.drawn = null;
window.linesDrawn = null;
window.linesIn = null;
const body = document.body;
const painted = (name) => requestAnimationFrame(() => setTimeout(() => {
  window[name] = performance.now() - window.enterAt;
}));
const watch = new MutationObserver((changes) => {
  if (window.linesDrawn === null &&
      (body.dataset.answer === 'lines' || changes.some((c) => c.oldValue === 'lines'))) {
    window.linesIn = performance.now() - window.enterAt;
    painted('linesDrawn');
  }
  if (body.dataset.answer !== 'answered') return;
  watch.disconnect();
  painted('drawn');
});
watch.observe(body, {attributes: true, attributeOldValue: true, attributeFilter: ['data-answer']});
"""

BARE_QUERY = """
const done = arguments[arguments.length - 1];
const start = performance.now();
fetch('/api/v1/query?from=' + encodeURIComponent(arguments[0]) + '&to=' +
      encodeURIComponent(arguments[1])).then(r => r.json()).then(() => done(performance.now() - start));
"""

LOAD_TIME = """
const t = performance.getEntriesByType('navigation')[0];
return t.loadEventEnd - t.startTime;
"""


def median_ms(values):
    return statistics.median(values)


def enter_to_drawn(page, pairs):
    page.open('/')
    page.driver.execute_script(
        "document.getElementById('to').addEventListener('keydown', e => {"
        " if (e.key === 'Enter') window.enterAt = performance.now(); }, true);")
    times = []
    for i in range(RUNS):
        departure, arrival = pairs[i % len(pairs)]
        page.driver.execute_script(
            "document.getElementById('from').value = arguments[0];"
            "document.getElementById('to').value = arguments[1];"
            "document.body.dataset.answer = '';", departure, arrival)
        page.find('#to').click()
        page.driver.execute_script(WATCH_ANSWER)
        page.find('#to').send_keys(e2e.Keys.ENTER)
        page.wait(lambda: page.driver.execute_script('return window.drawn !== null && window.linesDrawn !== null'),
                  what='the answer drawn')
        times.append(page.driver.execute_script('return [window.drawn, window.linesDrawn, window.linesIn]'))
    return [t[0] for t in times], [t[1] for t in times], [t[2] for t in times]


FRAME = """
const done = arguments[arguments.length - 1];
const start = performance.now();
requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
"""


def frame_latency(page):
    page.driver.set_script_timeout(30)
    return [page.driver.execute_async_script(FRAME) for _ in range(RUNS)]


def bare_queries(page, pairs):
    page.driver.set_script_timeout(30)
    return [page.driver.execute_async_script(BARE_QUERY, *pairs[i % len(pairs)])
            for i in range(RUNS)]


def first_loads(page, base, address):
    page.driver.execute_cdp_cmd('Network.enable', {})
    page.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    times = []
    for _ in range(LOADS):
        page.driver.get('about:blank')
        page.driver.get(base + address)
        page.wait(lambda: page.driver.execute_script(
            "return document.readyState === 'complete' && "
            "performance.getEntriesByType('navigation')[0].loadEventEnd > 0"), what='the load')
        times.append(page.driver.execute_script(LOAD_TIME))
    return times


def static_server(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *a, **k):
            super().__init__(*a, directory=folder, **k)

        def log_message(self, *a):
            pass

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Quiet)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f'http://127.0.0.1:{server.server_address[1]}'


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    senrok, source = sys.argv[1], sys.argv[2]
    if not e2e.CHROMIUM or not os.path.exists(e2e.DRIVER):
        print('SKIP: chromium or chromium-driver is not installed')
        return e2e.SKIP
    web = os.path.join(source, 'web')
    files = sorted(os.listdir(web))
    raw = sum(os.path.getsize(os.path.join(web, f)) for f in files)
    packed = 0
    for f in files:
        with open(os.path.join(web, f), 'rb') as data:
            packed += len(gzip.compress(data.read(), 9))

    server, base = e2e.start_server(senrok, os.path.join(source, 'examples'))
    work = tempfile.mkdtemp()
    page = e2e.Page(base, work)
    try:
        pairs = [('博多', '青森'), ('東京', '大阪')]
        drawn, in_page, in_dom = enter_to_drawn(page, pairs)
        frame = frame_latency(page)
        bare = bare_queries(page, pairs)
        loads = first_loads(page, base, '/')
        with open(os.path.join(work, 'static.html'), 'w') as f:
            f.write('<!DOCTYPE html><html lang="ja"><title>static</title><p>'
                    + 'x' * max(0, raw - 60) + '</p></html>\n')
        static, static_base = static_server(work)
        static_loads = first_loads(page, static_base, '/static.html')
        static.shutdown()
    finally:
        page.driver.quit()
        server.terminate()
        server.wait(10)
    d, b, p = median_ms(drawn), median_ms(bare), median_ms(in_page)
    m, f = median_ms(in_dom), median_ms(frame)
    lo, st = median_ms(loads), median_ms(static_loads)
    print(f'Enter to the answer drawn, lines and journey: median {d:.2f} ms; bare /api/v1/query: median {b:.2f} ms; '
          f'ratio {d / b:.2f} (target at most 2)')
    print(f'Enter to the answer\'s lines drawn (the drawing still to come): median {p:.2f} ms; '
          f'ratio {p / b:.2f}')
    print(f'Enter to the answer\'s lines in the page (before the frame): median {m:.2f} ms; '
          f'ratio {m / b:.2f}')
    print(f'Enter to the next frame with nothing asked (the browser\'s own frame wait): '
          f'median {f:.2f} ms')
    print(f'page and files: {len(files)} files, {raw} bytes, {packed} bytes gzip -9 '
          f'(target under 102400)')
    print(f'first load: median {lo:.2f} ms; static page of {raw} bytes: median {st:.2f} ms; '
          f'ratio {lo / st:.2f} (target at most 2)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
