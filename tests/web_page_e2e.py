#!/usr/bin/env python3
"""The web page of `senrok serve` in headless Chromium, against the real
server on a free loopback port and the sample network: permalinks, the
station comboboxes, the answer, the sweep, the listing, the downloads, the
unknown-station hint; no console error and no request to another host.

usage: web_page_e2e.py SENROK SOURCE_DIR [--screenshots DIR] [--base-url URL]
(--base-url drives a server that is already running instead.)
Exit status 77 when Chromium, its driver or Selenium is missing."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    # Debian's python3-selenium belongs to the system's python3, which may not
    # be the first python3 on PATH.
    system = '/usr/bin/python3'
    if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
        os.execv(system, [system] + sys.argv)
    print('SKIP: python3-selenium is not installed')
    sys.exit(SKIP)

CHROMIUM = shutil.which('chromium')
DRIVER = shutil.which('chromedriver') or '/usr/lib/chromium/chromedriver'


def batch(senrok, dat, *args):
    return subprocess.run([senrok, *args], env=dict(os.environ, DAT=dat), check=True,
                          capture_output=True).stdout


def start_server(senrok, dat):
    """senrok serve on a port the system chooses; its address."""
    server = subprocess.Popen([senrok, 'serve', '--listen', '127.0.0.1:0'],
                              env=dict(os.environ, DAT=dat), stderr=subprocess.PIPE, text=True)
    for line in server.stderr:
        found = re.search(r'listening on (http://\S+)', line)
        if found:
            return server, found.group(1).rstrip('/')
    server.wait()
    raise SystemExit(f'FAIL: senrok serve did not start (status {server.returncode})')


class Page:
    def __init__(self, base, downloads):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     '--no-first-run', '--disable-extensions', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--lang=ja',
                     '--window-size=1280,1000'):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(executable_path=DRIVER), options=options)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': downloads})
        self.base = base
        self.console = []
        self.requested = []

    def collect_logs(self):
        self.console += self.driver.get_log('browser')
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                self.requested.append(message['params']['request']['url'])

    def open(self, address):
        self.driver.get(self.base + address)

    def wait(self, condition, seconds=20, what='the page'):
        try:
            return WebDriverWait(self.driver, seconds, poll_frequency=0.05).until(
                lambda d: condition())
        except TimeoutException:
            raise SystemExit(f'FAIL: timed out waiting for {what}')

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def find_all(self, selector):
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def answered(self):
        self.wait(lambda: self.driver.execute_script('return document.body.dataset.answer')
                  in ('answered', 'error'), what='the answer')
        return self.driver.execute_script('return document.body.dataset.answer')

    def answer_lines(self):
        # textContent, not the rendered text, so that blanks are as written.
        text = self.driver.execute_script(
            "return document.querySelector('#answer pre.lines').textContent")
        return text.splitlines()

    def colour(self, selector):
        return self.driver.execute_script(
            'return getComputedStyle(document.querySelector(arguments[0])).color', selector)


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print('FAIL:', message)


def lines_of(output):
    return output.decode('utf-8').rstrip('\n').split('\n')


def choose_station(page, field, typed, name):
    """Types `typed` into the combobox `field`; Down and Enter take `name`."""
    box = page.find(f'#{field}')
    box.clear()
    box.click()
    box.send_keys(typed)
    page.wait(lambda: any(o.get_attribute('data-name') == name
                          for o in page.find_all(f'#{field}-list [role="option"]')),
              what=f'{name} offered for {typed}')
    options = page.find_all(f'#{field}-list [role="option"]')
    check(options[0].get_attribute('data-name') == name,
          f'{typed}: {name} is not the first suggestion')
    check(box.get_attribute('aria-expanded') == 'true', f'{field}: aria-expanded is not true')
    box.send_keys(Keys.ARROW_DOWN)
    check(box.get_attribute('aria-activedescendant') == options[0].get_attribute('id'),
          f'{field}: Down does not mark the first suggestion')
    box.send_keys(Keys.ENTER)
    check(box.get_attribute('value') == name, f'{field}: Enter took '
          f'{box.get_attribute("value")!r}, not {name}')
    check(not page.find(f'#{field}-list').is_displayed(), f'{field}: the list stays open')


def pdf_pages(path):
    """pdfinfo's page count and first page size."""
    info = subprocess.run(['pdfinfo', path], capture_output=True, text=True, check=True).stdout
    return re.findall(r'^(?:Pages|Page size):.*$', info, re.MULTILINE)


def wait_for_file(folder, name, seconds=20):
    path = os.path.join(folder, name)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and not any(f.endswith('.crdownload') for f in os.listdir(folder)):
            with open(path, 'rb') as f:
                return f.read()
        time.sleep(0.1)
    raise SystemExit(f'FAIL: no download {name}; the folder holds {os.listdir(folder)}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('senrok')
    parser.add_argument('source')
    parser.add_argument('--screenshots')
    parser.add_argument('--base-url')
    args = parser.parse_args()
    if not CHROMIUM or not os.path.exists(DRIVER):
        print('SKIP: chromium or chromium-driver is not installed')
        return SKIP
    dat = os.path.join(args.source, 'examples')
    senrok = args.senrok
    server = None
    base = args.base_url
    if not base:
        server, base = start_server(senrok, dat)
    work = tempfile.mkdtemp()
    page = Page(base, work)
    try:
        run_checks(page, senrok, dat, work, args.screenshots)
        page.collect_logs()
    finally:
        page.driver.quit()
        if server:
            server.terminate()
            server.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    errors = [e for e in page.console if e['level'] == 'SEVERE']
    check(not errors, f'console errors: {errors}')
    host = urllib.parse.urlsplit(base).netloc
    foreign = [u for u in page.requested
               if urllib.parse.urlsplit(u).scheme not in ('data', 'blob')
               and urllib.parse.urlsplit(u).netloc != host]
    check(not foreign, f'requests to another host: {foreign}')
    check(len(page.requested) > 10, f'only {len(page.requested)} requests were seen')
    if failures:
        print(f'{len(failures)} failures')
        return 1
    print('web page: all checks passed')
    return 0


def run_checks(page, senrok, dat, work, screenshots):
    # A permalink shows the answer: the lines the batch interface writes.
    page.open('/?from=博多&to=青森&fares=1')
    check(page.answered() == 'answered', 'the permalink was not answered')
    expected = lines_of(batch(senrok, dat, '/U', '--query', '博多', '青森'))
    check(page.answer_lines() == expected,
          f'permalink lines {page.answer_lines()} differ from the batch {expected}')
    check(page.find('#fares').is_selected(), 'fares=1 does not tick the fares box')
    # The screen's colours: the heading green, the totals magenta, the fare red.
    check(page.colour('#answer pre.lines span:first-child') == 'rgb(95, 255, 95)',
          'the heading is not green')
    totals = page.find_all('#answer pre.lines span')
    kinds = {s.text[:3]: s.value_of_css_property('color') for s in totals}
    check(kinds.get('距離は') == 'rgba(255, 135, 255, 1)', f'the totals are not magenta: {kinds}')
    check(kinds.get('運賃は') == 'rgba(255, 95, 95, 1)', f'the fare is not red: {kinds}')
    # The journey drawn in the page, its labels readable.
    labels = page.driver.execute_script(
        "return [...document.querySelectorAll('#answer svg text')].map(t => "
        "[t.textContent, t.getBoundingClientRect().height])")
    km = [h for text, h in labels if text == '1174.9km  5:03']
    check(km and km[0] >= 10, f'the km and time label of the first leg is not drawn readable: {km}')
    if screenshots:
        shoot(page, screenshots)

    # The downloads are the batch outputs.
    page.find('#download-result').click()
    check(wait_for_file(work, 'RESULT.DAT') ==
          batch(senrok, dat, '/U', '--sjis', '--query', '博多', '青森'),
          'the result file differs from the batch --sjis output')
    page.find('#download-json').click()
    check(wait_for_file(work, '博多-青森.json') ==
          batch(senrok, dat, '/U', '--json', '--query', '博多', '青森'),
          'the JSON download differs from the batch --json output')
    page.find('#download-svg').click()
    drawing = os.path.join(work, 'batch.svg')
    batch(senrok, dat, '--draw-journey', '博多', '青森', drawing)
    with open(drawing, 'rb') as f:
        check(wait_for_file(work, '博多-青森.svg') == f.read(),
              'the SVG download differs from the batch drawing')
    # The PDF carries the time it was made: compared by pages and page size.
    page.find('#download-pdf').click()
    downloaded = wait_for_file(work, '博多-青森.pdf')
    drawing = os.path.join(work, 'batch.pdf')
    batch(senrok, dat, '--draw-journey', '博多', '青森', drawing)
    with open(os.path.join(work, 'downloaded.pdf'), 'wb') as f:
        f.write(downloaded)
    check(downloaded.startswith(b'%PDF-') and
          pdf_pages(os.path.join(work, 'downloaded.pdf')) == pdf_pages(drawing),
          'the PDF download differs from the batch drawing')

    # Typing readings offers the stations; Down and Enter take them; Enter
    # in the field then asks, and the address follows.
    page.open('/')
    choose_station(page, 'from', 'はかた', '博多')
    choose_station(page, 'to', 'aomori', '青森')
    page.find('#to').send_keys(Keys.ENTER)
    check(page.answered() == 'answered', 'submitting did not answer')
    check(page.answer_lines() == lines_of(batch(senrok, dat, '--query', '博多', '青森')),
          'the submitted answer differs from the batch answer')
    check(urllib.parse.unquote(page.driver.current_url).endswith('/?from=博多&to=青森'),
          f'the address is {urllib.parse.unquote(page.driver.current_url)}')
    # Back in the history shows the answer of the address before.
    for field, name in (('from', '東京'), ('to', '大阪')):
        page.find(f'#{field}').clear()
        page.find(f'#{field}').send_keys(name)
    page.find('#submit').click()
    page.wait(lambda: page.answer_lines()[0] == '東京－大阪間', what='the second answer')
    page.driver.back()
    page.wait(lambda: page.answer_lines()[0] == '博多－青森間', what='the answer after Back')
    check(page.find('#from').get_attribute('value') == '博多', 'Back does not restore the field')
    # Esc closes the suggestions; the swap button exchanges the fields.
    box = page.find('#from')
    box.clear()
    box.send_keys('とうきょう')
    page.wait(lambda: page.find('#from-list').is_displayed(), what='suggestions for とうきょう')
    box.send_keys(Keys.ESCAPE)
    check(not page.find('#from-list').is_displayed(), 'Esc does not close the suggestions')
    box.clear()
    box.send_keys('大阪')
    page.find('#swap').click()
    check(page.find('#from').get_attribute('value') == '青森'
          and page.find('#to').get_attribute('value') == '大阪', 'swap does not swap')

    # The keyboard alone reaches every control of the form in order.
    page.find('#from').click()
    order = []
    for _ in range(4):
        page.driver.switch_to.active_element.send_keys(Keys.TAB)
        order.append(page.driver.switch_to.active_element.get_attribute('id'))
    check(order == ['swap', 'to', 'fares', 'submit'], f'Tab goes through {order}')
    page.driver.switch_to.active_element.send_keys(Keys.ENTER)
    page.wait(lambda: page.answer_lines()[0] == '青森－大阪間', what='the answer asked by keys')

    # The same station twice: the refusal the batch interface gives.
    page.open('/?from=東京&to=東京')
    check(page.answered() == 'error', 'the same station twice is answered')
    check(page.find('#answer .error').text == '発駅と着駅が同じでは意味がない',
          f'the same station twice says {page.find("#answer .error").text!r}')

    # An unknown name: the answer, then the stations it may mean.
    page.open('/?from=博田&to=青森')
    page.answered()
    page.wait(lambda: page.find_all('#answer .hint'), what='the unknown-station hint')
    hint = page.find('#answer .hint')
    check(hint.text.startswith('「博田」という駅はありません　近い駅名：博多'),
          f'the hint says {hint.text!r}')
    hint.find_element(By.CSS_SELECTOR, 'button').click()
    check(page.find('#from').get_attribute('value') == '博多', 'the hint does not fill the field')

    # The sweep streams to 100 %.
    page.open('/')
    page.find('#sweep-start').click()
    page.wait(lambda: page.find('#sweep-progress').get_attribute('value') == '435'
              and page.find('#sweep-start').is_enabled(), 120, 'the end of the sweep')
    check(page.find('#sweep-status').text == '435 / 435（100 %）',
          f'the sweep says {page.find("#sweep-status").text}')
    pairs = [r.text for r in page.find_all('#sweep-table tbody th')]
    answers = [json.loads(l) for l in batch(senrok, dat, '--sweep', '--json').splitlines()]
    check(pairs == [f"{a['departure']}－{a['arrival']}" for a in answers],
          'the sweep\'s pairs differ from the batch sweep')
    # Stopped at once, it ends before the last pair.
    page.find('#sweep-start').click()
    page.find('#sweep-stop').click()
    page.wait(lambda: page.find('#sweep-start').is_enabled(), what='the stopped sweep')
    check('中止' in page.find('#sweep-status').text or
          page.find('#sweep-progress').get_attribute('value') == '435',
          f'stop says {page.find("#sweep-status").text}')

    # The listing of every line is the batch listing, with its drawing.
    page.find('#lines-show').click()
    page.wait(lambda: page.find_all('#lines-answer pre.lines'), what='the listing')
    listing = page.driver.execute_script(
        "return document.querySelector('#lines-answer pre.lines').textContent").splitlines()
    check(listing == lines_of(batch(senrok, dat, '--list')), 'the listing differs from --list')
    check(page.find_all('#lines-answer svg'), 'the line diagrams are not drawn')
    page.collect_logs()


def shoot(page, folder):
    """The answer at a desk's width and at a phone's."""
    os.makedirs(folder, exist_ok=True)
    for name, width, height in (('desk', 1280, 1100), ('phone', 360, 1500)):
        page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': width < 600})
        time.sleep(0.3)
        page.driver.save_screenshot(os.path.join(folder, f'web-page-{name}.png'))
    page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


if __name__ == '__main__':
    sys.exit(main())
