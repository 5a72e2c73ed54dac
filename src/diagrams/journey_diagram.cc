/*
 * Draws an answer as rows of coloured bars, one row for each journey and one bar for each leg. A
 * journey is first measured into a row record holding its texts, bar widths, stop positions and
 * height; the height decides whether the row still fits on the page, and then the same record is
 * drawn at the top so found. Kilometres are taken from the tables, times and trains from the
 * stretch functions, and the totals from the printing code of the text answer. The row height and
 * the drawing offsets are written separately and must be changed together.
 */
#include "diagrams/journey_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/stretch.h"
#include "diagrams/drawing_text.h"
#include "diagrams/legend.h"
#include "diagrams/paper_colours.h"
#include "output/sink.h"
#include "report/ride_lines.h"
#include "services/null_console.h"
#include "text/sjis.h"

namespace senrok::diagrams {
namespace {

using pages::Anchor;
using pages::Canvas;
using pages::Rgb;
using pages::TextStyle;

constexpr double kTextSize = 8;
constexpr double kBarHeight = 11;
constexpr double kLegPadding = 10;   // room between a leg's texts and the next leg's
constexpr double kShortestLeg = 60;  // a leg's bar is never shorter, where the row allows
constexpr double kBlockGap = 18;

const Rgb kInk{0.2, 0.2, 0.2};
const Rgb kWhite{1, 1, 1};

// The destination side of a sink, kept as the lines the text answer has.
class LineCollector : public OutputDestination {
 public:
  // Pieces are gathered in Shift-JIS and converted only as a whole line, so a two-byte character
  // split between two writes still converts. Text not followed by endLine never reaches `lines`.
  void write(std::string_view sjis) override { open_ += sjis; }
  void endLine() override {
    lines.push_back(sjisToUtf8(open_));
    open_.clear();
  }
  std::vector<std::string> lines;

 private:
  Text open_;
};

// The totals line and, with fares, the fare line, as the answer prints them.
std::vector<std::string> totalsLines(const RailwayTables& tables, const Journey& journey) {
  NullScreen screen;
  LineCollector collector;
  Sink sink(screen, collector);
  printTotals(sink, tables, journey.km, journey.hours);
  return collector.lines;
}

// The block heading as the text answer writes it.
std::string headingOf(const ReportedJourney& r) {
  if (r.kind == JourneyKind::through) return "＝＝＝　乗換なし　＝＝＝";
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // The changes are one fewer than the legs: two legs give "１". The table of digits holds for 1 to
  // 10 legs.
  std::string changes = std::string("乗換") + kDigits[r.journey.legCount - 1] + "回";
  switch (r.pattern) {
    case Pattern::fastest: return "＝＝＝　" + changes + "・最短時間パターン　＝＝＝";
    case Pattern::shortest: return "＝＝＝　" + changes + "・最短距離パターン　＝＝＝";
    default: return "＝＝＝　" + changes + "　＝＝＝";
  }
}

std::string legFigures(const RailwayTables& tables, const Leg& leg) {
  const Line& line = tables.line[leg.line.value];
  // A leg may run towards lower kilometres, so the difference is taken without its sign.
  float km = std::fabs(line.station[leg.board.value].km - line.station[leg.alight.value].km);
  HoursMinutes t = hoursAndMinutes(stretchHours(line, leg.board.value, leg.alight.value));
  char buffer[64];
  // Minutes are padded to two digits, hours are not: 12.3 km in 1 hour 5 minutes gives "12.3km
  // 1:05".
  std::snprintf(buffer, sizeof buffer, "%.1fkm  %d:%02d", km, t.hours, t.minutes);
  return buffer;
}

struct LegTexts {
  std::string line, trains, figures;
  float km = 0;
};

LegTexts legTexts(const RailwayTables& tables, const Leg& leg) {
  const Line& line = tables.line[leg.line.value];
  LegTexts t;
  // As the ride line has it: no kind name after a line of the kind 新幹線.
  t.line = shownName(line.name);
  if (line.kind != kKindShinkansen) t.line += "  " + sjisToUtf8(tables.kindName[line.kind]);
  Text trains = trainsOverStretch(line, leg.board.value, leg.alight.value);
  // The suffix stands once after the whole list, as in "T1・T2号", and is added after the cut, so a
  // shortened list keeps it. With no train over the whole leg the text stays empty and is not
  // drawn.
  if (!trains.empty()) t.trains = shownName(trains) + "号";
  t.figures = legFigures(tables, leg);
  t.km = std::fabs(line.station[leg.board.value].km - line.station[leg.alight.value].km);
  return t;
}

// Bar lengths: each leg gets what its texts need, and the rest of the row
// is shared by kilometres; a row too short for the texts shrinks them all.
std::vector<double> legWidths(const std::vector<double>& needed, const std::vector<float>& km,
                              double row) {
  double need = 0, total = 0;
  for (double n : needed) need += n;
  for (float k : km) total += k;
  std::vector<double> widths;
  for (size_t i = 0; i < needed.size(); ++i) {
    // Needs of 300 and 200 in a row of 400 become 240 and 160.
    if (need >= row) {
      widths.push_back(needed[i] * row / need);
    } else {
      // Needs of 100 and 100 in a row of 500 leave 300 to share; with 30 km and 10 km the widths
      // are 325 and 175. Legs that are all of zero length share equally, which avoids a division
      // by zero.
      double share = total > 0 ? km[i] / total : 1.0 / needed.size();
      widths.push_back(needed[i] + (row - need) * share);
    }
  }
  return widths;
}

// Where the parts of one journey's row stand.
struct JourneyRow {
  // Points into the caller's answer, which must outlive the row.
  const ReportedJourney* reported = nullptr;
  std::vector<LegTexts> texts;
  std::vector<double> widths;  // of each leg's bar
  // One more entry than `widths`: leg n runs from stops[n - 1] to stops[n]. `names` has one entry
  // for each stop.
  std::vector<double> stops;   // x of the departure, each change and the arrival
  struct StopName {
    std::string text;
    Anchor anchor = Anchor::middle;
    int row = 0;  // 0 just under the bar
  };
  std::vector<StopName> names;
  int nameRows = 1;
  std::vector<std::string> totals;
  double height = 0;
};

constexpr double kLeft = kPageMargin + 8;
// Leaves room above the bar for the heading, with its baseline at 12, and for the line and train
// names, with theirs at 28 and 39.
constexpr double kBarTop = 18 + 26;  // below the row's top
constexpr double kNameRowPitch = 11;

JourneyRow layOutRow(const RailwayTables& tables, const ReportedJourney& r, Canvas& canvas,
                     double pageWidth) {
  JourneyRow row;
  row.reported = &r;
  const Journey& journey = r.journey;
  std::vector<double> needed;
  std::vector<float> km;
  for (const Leg& leg : journey) {
    LegTexts t = legTexts(tables, leg);
    // The canvas serves only to measure here. With the padding added, a leg asks for at least 70.
    double widest =
        std::max({canvas.textWidth(t.line, kTextSize), canvas.textWidth(t.trains, kTextSize),
                  canvas.textWidth(t.figures, kTextSize), kShortestLeg});
    needed.push_back(widest + kLegPadding);
    km.push_back(t.km);
    row.texts.push_back(t);
  }
  // The 16 is the inset of 8 that kLeft adds to the margin, taken on both sides, so the last bar
  // ends as far from the right edge as the first begins from the left.
  row.widths = legWidths(needed, km, pageWidth - 2 * kPageMargin - 16);
  row.stops.push_back(kLeft);
  for (double w : row.widths) row.stops.push_back(row.stops.back() + w);

  // Each name on the first row under the bar where it does not run into the
  // name before it, so that names never overlap however short the legs.
  std::vector<double> rowEnds;
  for (size_t i = 0; i < row.stops.size(); ++i) {
    // Stop 0 is where the first leg is boarded; stop i after it is where leg i is left.
    const Station& s = i == 0 ? boardingStation(tables, journey.leg(1))
                              : alightingStation(tables, journey.leg(static_cast<int>(i)));
    JourneyRow::StopName name;
    name.text = shownName(s.stationName);
    // The outer names are aligned inwards, so that they do not stick out beyond the ends of the
    // bars.
    name.anchor = i == 0 ? Anchor::start : i + 1 == row.stops.size() ? Anchor::end : Anchor::middle;
    double w = canvas.textWidth(name.text, kTextSize);
    double x = row.stops[i];
    double start = name.anchor == Anchor::start ? x
                   : name.anchor == Anchor::end ? x - w
                                                : x - w / 2;
    // A gap of 4 is kept between names: after one ending at 100, a name starting at 104 stays on
    // that row and one starting at 103 tries the next. If no row has room a new one is opened, so
    // every name finds a place.
    size_t r = 0;
    while (r < rowEnds.size() && start < rowEnds[r] + 4) ++r;
    if (r == rowEnds.size()) rowEnds.push_back(0);
    rowEnds[r] = start + w;
    name.row = static_cast<int>(r);
    row.names.push_back(name);
  }
  row.nameRows = std::max<int>(1, static_cast<int>(rowEnds.size()));
  row.totals = totalsLines(tables, journey);
  // With one row of names and two totals lines this is 44 + 11 + 17 + 11 + 26 + 18 = 127.
  row.height =
      kBarTop + kBarHeight + 17 + row.nameRows * kNameRowPitch + 13 * row.totals.size() + kBlockGap;
  return row;
}

void drawJourney(const RailwayTables& tables, const JourneyRow& row, Canvas& canvas, double top) {
  const ReportedJourney& r = *row.reported;
  const Journey& journey = r.journey;
  canvas.beginGroup("journey");
  canvas.beginGroup("heading");
  canvas.text(kPageMargin, top + 12, headingOf(r), {9, inkOf(6), Anchor::start, 0, true});
  canvas.endGroup();

  const double barTop = top + kBarTop, barBottom = barTop + kBarHeight;
  for (int n = 1; n <= journey.legCount; ++n) {
    const Leg& leg = journey.leg(n);
    const Line& line = tables.line[leg.line.value];
    const LegTexts& t = row.texts[n - 1];
    double x = row.stops[n - 1], w = row.widths[n - 1];
    Rgb ink = inkOf(tables.kindColor[line.kind]);
    // Where the row was too short and the widths were shrunk, this is less than the widest text
    // measured in the layout.
    double middle = x + w / 2, room = w - kLegPadding;
    canvas.beginGroup("leg");
    canvas.text(middle, barTop - 16, t.line, {kTextSize, ink, Anchor::middle, 0, true, room});
    if (!t.trains.empty()) {
      canvas.text(middle, barTop - 5, t.trains, {kTextSize, ink, Anchor::middle, 0, false, room});
    }
    canvas.rect(x, barTop, w, kBarHeight, ink);
    // The stations the leg passes, where they lie along it: notches at the
    // bar's edges, which leave its middle to the figures.
    const Station& board = line.station[leg.board.value];
    int step = leg.alight.value > leg.board.value ? 1 : -1;
    for (int p = leg.board.value + step; p != leg.alight.value; p += step) {
      // Measured from the boarding station, so it holds in both directions: with stations at 0, 10
      // and 40 km the middle one lies at 0.25 going up and at 0.75 coming back. A leg of zero
      // length puts its notches in the middle, and the clamp below keeps stations whose kilometres
      // fall outside the leg's on the bar.
      double along = t.km > 0 ? std::fabs(line.station[p].km - board.km) / t.km : 0.5;
      double at = x + std::clamp(along, 0.0, 1.0) * w;
      canvas.line(at, barTop, at, barTop + 2, kWhite, 0.8);
      canvas.line(at, barBottom - 2, at, barBottom, kWhite, 0.8);
    }
    canvas.text(middle, barBottom - 2.5, t.figures,
                {7, textOn(ink), Anchor::middle, 0, false, room});
    canvas.endGroup();
  }

  // Drawn after all the bars, so that the markers lie over the joints between them.
  for (size_t i = 0; i < row.stops.size(); ++i) {
    const JourneyRow::StopName& name = row.names[i];
    canvas.beginGroup("stop");
    canvas.rect(row.stops[i] - 2, barTop - 2, 4, kBarHeight + 4, kInk);
    canvas.text(row.stops[i], barBottom + kNameRowPitch * (name.row + 1), name.text,
                {kTextSize, kInk, name.anchor, 0, true});
    canvas.endGroup();
  }

  canvas.beginGroup("totals");
  // Starts below the lowest row of names, however many the layout opened.
  double y = barBottom + 18 + row.nameRows * kNameRowPitch;
  for (const std::string& line : row.totals) {
    canvas.text(kLeft, y, line, {9, kInk, Anchor::start, 0, false});
    y += 13;
  }
  canvas.endGroup();
  canvas.endGroup();
}

// Returns the y at which the first row may begin. It is called again for each new page, so every
// page carries the title.
double drawTitle(const RailwayTables& tables, const QueryAnswer& answer, Canvas& canvas,
                 double width) {
  canvas.beginGroup("title");
  canvas.text(kPageMargin, kPageMargin + 14,
              sjisToUtf8(answer.departure) + "－" + sjisToUtf8(answer.arrival) + "間",
              {14, inkOf(4), Anchor::start, 0, true});
  if (!tables.asOfText.empty()) {
    canvas.text(width - kPageMargin, kPageMargin + 14, sjisToUtf8(tables.asOfText),
                {9, kInk, Anchor::end, 0, false});
  }
  canvas.endGroup();
  return kPageMargin + 30;
}

}  // namespace

// A page height of zero or less means one endless page: no breaks and no page numbers, and the
// height returned is what the drawing used. Otherwise the page's own height is returned.
double drawJourneyDiagram(const RailwayTables& tables, const QueryAnswer& answer, Canvas& canvas,
                          PageFormat page) {
  const bool paged = page.height > 0;
  int pageNumber = 1;
  double y = drawTitle(tables, answer, canvas, page.width);
  if (!answer.found()) {
    canvas.beginGroup("not-found");
    canvas.text(kPageMargin, y + 12, "見つからない", {11, kInk, Anchor::start, 0, false});
    canvas.endGroup();
    y += 24;
  }
  // A break comes only after a row has been drawn on the page. A row taller than a page is
  // therefore drawn where it is, instead of leaving a page with nothing but the title before it.
  bool pageHasRow = false;
  for (const ReportedJourney& r : answer.journeys) {
    JourneyRow row = layOutRow(tables, r, canvas, page.width);
    double height = row.height;
    if (paged && pageHasRow && y + height > page.height - kPageMargin) {
      // The number belongs to the page being left, so it must be drawn before the new page is
      // opened.
      drawPageNumber(canvas, page, pageNumber++);
      canvas.newPage();
      y = drawTitle(tables, answer, canvas, page.width);
      pageHasRow = false;
    }
    drawJourney(tables, row, canvas, y);
    y += height;
    pageHasRow = true;
  }
  if (paged) {
    // The earlier pages got their numbers at the breaks, so only the last is still without one; a
    // single page stays unnumbered.
    if (pageNumber > 1) drawPageNumber(canvas, page, pageNumber);
    return page.height;
  }
  return y + kPageMargin;
}

}  // namespace senrok::diagrams
