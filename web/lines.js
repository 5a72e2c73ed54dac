// The result lines as the program writes them, and the screen colours they
// are shown in (the text colours 1 blue, 2 red, 3 magenta, 4 green, 6 yellow,
// 7 white; the page's style sheet gives each its shade).

// The colour of line `index` of one answer: the heading of the pair green,
// the block headings yellow, the totals magenta, the fare red, the rest white.
export function answerLineColour(line, index) {
  if (index === 0) return 4;
  if (line.startsWith('＝＝＝')) return 6;
  if (line.startsWith('距離は')) return 3;
  if (line.startsWith('運賃は')) return 2;
  return 7;
}

// The text of a result as lines, without the empty line that ends it.
export function splitLines(text) {
  const lines = text.split('\n');
  while (lines.length && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// `text` right-aligned in `width` positions; a text that does not fit is
// written in full after "%", as a number that overflows its field.
function field(text, width) {
  return text.length > width ? '%' + text : text.padStart(width, ' ');
}

// Halves away from zero at the first decimal, as the number writer does.
function oneDecimal(value) {
  const tenths = Math.round(Math.abs(value) * 10);
  return (value < 0 && tenths ? '-' : '') + (tenths / 10).toFixed(1);
}

// The heading colours of the five train kinds of the built-in list:
// 新幹線 blue, 特急 green, 急行 red, 快速 magenta, 普通 yellow.
const kKindColours = [7, 1, 4, 2, 3, 6];

// The rows of the listing of every line, each {text, colour}, from the
// answer of /api/v1/lines.
export function listingRows(network) {
  const rows = [];
  for (const line of network.lines) {
    const number = line.number;
    const trains = line.trains.map((t) => t.name).join('・');
    rows.push({
      text: `---- ${line.name}(${line.kind}${trains}[平均時速：` +
            `${field(String(line.averageSpeed), 3)}km/h]) ----`,
      colour: kKindColours[line.kindNumber] ?? 7,
    });
    for (const s of line.stations) {
      rows.push({
        text: `${field(String(number), 2)}-${field(String(s.position), 2)}:` +
              `${field(oneDecimal(s.km), 6)}km ${s.place}の　${s.name}駅`,
        colour: 7,
      });
    }
  }
  return rows;
}

// One row of the sweep's table from one answer of /api/v1/sweep: the pair
// and its first journey (the fastest).
export function sweepRow(answer) {
  const first = answer.journeys[0];
  return {
    pair: `${answer.departure}－${answer.arrival}`,
    departure: answer.departure,
    arrival: answer.arrival,
    changes: first ? String(first.changes) : '',
    km: first ? `${oneDecimal(first.km)}km` : '見つからない',
    time: first ? first.time : '',
    fare: first && first.fare !== undefined ? `${first.fare.toLocaleString('ja-JP')}円` : '',
  };
}
