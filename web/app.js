// The page of senrok serve: the query with its answer and drawing, the
// sweep of the major cities, the listing of every line.
import {StationCombobox} from './combobox.js';
import {answerLineColour, listingRows, splitLines, sweepRow} from './lines.js';

// The pairs of the 30 major cities the sweep answers: 30 × 29 / 2.
const kSweepPairs = 435;

const $ = (id) => document.getElementById(id);

// A block of result lines, each in its screen colour.
function linesBlock(rows) {
  const pre = document.createElement('pre');
  pre.className = 'lines';
  for (const row of rows) {
    const span = document.createElement('span');
    span.className = `c${row.colour}`;
    span.textContent = row.text;
    pre.append(span, '\n');
  }
  return pre;
}

function message(text, kind = 'error') {
  const p = document.createElement('p');
  p.className = kind;
  p.textContent = text;
  return p;
}

// The text of an error reply ({"error": ...}), or its status.
async function errorOf(reply) {
  try {
    const body = await reply.json();
    if (body && body.error) return body.error;
  } catch (error) {
    // not JSON: say the status
  }
  return `${reply.status} ${reply.statusText}`;
}

// A drawing sent as SVG, made part of the page.
function inlineSvg(text, label) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  const svg = parsed.documentElement;
  if (svg.nodeName !== 'svg') return null;
  const drawing = document.importNode(svg, true);
  drawing.removeAttribute('width');
  drawing.removeAttribute('height');
  drawing.setAttribute('role', 'img');
  drawing.setAttribute('aria-label', label);
  const box = document.createElement('div');
  box.className = 'drawing';
  box.append(drawing);
  return box;
}

function queryParameters(from, to, fares) {
  const p = new URLSearchParams({from, to});
  if (fares) p.set('fares', '1');
  return p;
}

// ---- the query ----

const form = $('query-form');
const fromField = $('from');
const toField = $('to');
const faresBox = $('fares');
const answer = $('answer');
const comboboxes = [new StationCombobox(fromField, $('from-list')),
                    new StationCombobox(toField, $('to-list'))];

let asking = null;

function setDownloads(params) {
  const sjis = new URLSearchParams(params);
  sjis.set('encoding', 'sjis');
  $('download-result').href = `/api/v1/query.txt?${sjis}`;
  $('download-json').href = `/api/v1/query?${params}`;
  $('download-json').download = `${params.get('from')}-${params.get('to')}.json`;
  const drawing = new URLSearchParams({from: params.get('from'), to: params.get('to')});
  $('download-svg').href = `/api/v1/journey.svg?${drawing}`;
  $('download-svg').download = `${params.get('from')}-${params.get('to')}.svg`;
  $('download-pdf').href = `/api/v1/journey.pdf?${drawing}`;
  $('download-pdf').download = `${params.get('from')}-${params.get('to')}.pdf`;
  $('downloads').hidden = false;
}

// "「name」という駅はありません" with the stations the name may mean, each a
// button that puts it into the field.
async function unknownStationHints(params, signal) {
  const reply = await fetch(`/api/v1/query?${params}`, {signal});
  if (!reply.ok) return [];
  const body = await reply.json();
  if (body.reason !== 'unknownStation') return [];
  const hints = [];
  for (const name of body.unknown) {
    const p = document.createElement('p');
    p.className = 'hint c5';
    p.append(`「${name}」という駅はありません`);
    const near = await fetch(`/api/v1/stations?q=${encodeURIComponent(name)}`, {signal});
    const stations = near.ok ? await near.json() : [];
    if (stations.length) {
      p.append('　近い駅名：');
      stations.forEach((station, i) => {
        if (i) p.append('、');
        const take = document.createElement('button');
        take.type = 'button';
        take.className = 'take';
        take.textContent = station.name;
        const target = name === params.get('from') ? fromField : toField;
        take.addEventListener('click', () => {
          target.value = station.name;
          target.focus();
        });
        p.append(take);
      });
    }
    hints.push(p);
  }
  return hints;
}

async function ask(from, to, fares) {
  if (asking) asking.abort();
  const controller = new AbortController();
  asking = controller;
  const signal = controller.signal;
  const params = queryParameters(from, to, fares);
  // Refused as the program refuses it, without a request the service would
  // answer with an error.
  if (from === to) {
    answer.replaceChildren(message('発駅と着駅が同じでは意味がない'));
    $('downloads').hidden = true;
    document.body.dataset.answer = 'error';
    return;
  }
  document.body.dataset.answer = 'asking';
  // Both asked at once; the lines are shown as soon as they come, the
  // drawing in its place after them.
  const drawingReply = fetch(`/api/v1/journey.svg?${new URLSearchParams({from, to})}`, {signal});
  drawingReply.catch(() => {});
  try {
    const text = await fetch(`/api/v1/query.txt?${params}`, {signal});
    if (!text.ok) {
      answer.replaceChildren(message(await errorOf(text)));
      $('downloads').hidden = true;
      document.body.dataset.answer = 'error';
      return;
    }
    const lines = splitLines(await text.text());
    const found = !(lines.length === 2 && lines[1] === '見つからない');
    const place = document.createElement('div');
    answer.replaceChildren(
        linesBlock(lines.map((line, i) => ({text: line, colour: answerLineColour(line, i)}))),
        place);
    setDownloads(params);
    document.body.dataset.answer = 'lines';
    if (found) {
      const drawing = await drawingReply;
      const svg = drawing.ok && inlineSvg(await drawing.text(), `${from}－${to}間の経路図`);
      if (svg) place.replaceWith(svg);
    } else {
      place.replaceWith(...await unknownStationHints(params, signal));
    }
    document.body.dataset.answer = 'answered';
  } catch (error) {
    if (error.name === 'AbortError') return;
    answer.replaceChildren(message(`サーバーに接続できません（${error.message}）`));
    document.body.dataset.answer = 'error';
  }
}

// The page's address follows the query, so that an answer can be kept and
// passed on: /?from=博多&to=青森&fares=1.
function askFromAddress() {
  const p = new URLSearchParams(location.search);
  const from = p.get('from') ?? '';
  const to = p.get('to') ?? '';
  fromField.value = from;
  toField.value = to;
  faresBox.checked = p.get('fares') === '1';
  if (from && to) {
    ask(from, to, faresBox.checked);
  } else {
    answer.replaceChildren();
    $('downloads').hidden = true;
  }
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  for (const c of comboboxes) c.close();
  const from = fromField.value.trim();
  const to = toField.value.trim();
  if (!from || !to) return;
  ask(from, to, faresBox.checked);  // first, so that the requests leave at once
  const address = `/?${queryParameters(from, to, faresBox.checked)}`;
  if (location.pathname + location.search !== address) history.pushState(null, '', address);
});

$('swap').addEventListener('click', () => {
  [fromField.value, toField.value] = [toField.value, fromField.value];
});

window.addEventListener('popstate', askFromAddress);
askFromAddress();

// ---- the sweep ----

let sweeping = null;

async function sweep() {
  const start = $('sweep-start');
  const stop = $('sweep-stop');
  const progress = $('sweep-progress');
  const status = $('sweep-status');
  const table = $('sweep-table');
  const body = table.tBodies[0];
  body.replaceChildren();
  table.hidden = false;
  const controller = new AbortController();
  sweeping = controller;
  start.disabled = true;
  stop.disabled = false;
  let done = 0;
  const show = (text) => {
    progress.value = done;
    status.textContent = text ?? `${done} / ${kSweepPairs}（${Math.floor(done * 100 / kSweepPairs)} %）`;
  };
  show();
  const fares = faresBox.checked ? '?fares=1' : '';
  let rest = '';
  const addRow = (line) => {
    if (!line) return;
    const row = sweepRow(JSON.parse(line));
    const tr = document.createElement('tr');
    const pair = document.createElement('th');
    pair.scope = 'row';
    const link = document.createElement('a');
    link.href = `/?${queryParameters(row.departure, row.arrival, faresBox.checked)}`;
    link.textContent = row.pair;
    pair.append(link);
    tr.append(pair);
    for (const text of [row.changes, row.km, row.time, row.fare]) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    body.append(tr);
    ++done;
  };
  try {
    const reply = await fetch(`/api/v1/sweep${fares}`, {signal: controller.signal});
    if (!reply.ok) throw new Error(await errorOf(reply));
    const reader = reply.body.pipeThrough(new TextDecoderStream()).getReader();
    for (;;) {
      const {value, done: ended} = await reader.read();
      if (ended) break;
      const parts = (rest + value).split('\n');
      rest = parts.pop();
      parts.forEach(addRow);
      show();
    }
    addRow(rest);
    show();
  } catch (error) {
    show(error.name === 'AbortError' ? `${done} / ${kSweepPairs} で中止しました`
                                     : `エラー：${error.message}`);
  } finally {
    start.disabled = false;
    stop.disabled = true;
    sweeping = null;
  }
}

$('sweep-start').addEventListener('click', sweep);
$('sweep-stop').addEventListener('click', () => {
  if (sweeping) sweeping.abort();
  $('sweep-start').focus();
});

// ---- the listing of every line ----

$('lines-show').addEventListener('click', async () => {
  const status = $('lines-status');
  const box = $('lines-answer');
  status.textContent = '読み込み中…';
  try {
    const [lines, drawing] = await Promise.all([fetch('/api/v1/lines'),
                                                fetch('/api/v1/lines.svg')]);
    if (!lines.ok) throw new Error(await errorOf(lines));
    const network = await lines.json();
    const parts = [linesBlock(listingRows(network))];
    if (drawing.ok) {
      const svg = inlineSvg(await drawing.text(), '路線図');
      if (svg) parts.push(svg);
    }
    box.replaceChildren(...parts);
    status.textContent = `${network.lines.length}路線`;
  } catch (error) {
    status.textContent = `エラー：${error.message}`;
  }
});
