#include "diagrams/line_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/drawing_text.h"
#include "diagrams/label_spread.h"
#include "diagrams/legend.h"
#include "diagrams/line_sections.h"
#include "diagrams/paper_colours.h"
#include "diagrams/station_labels.h"
#include "text/sjis.h"

namespace senrok::diagrams {
namespace {

using pages::Anchor;
using pages::Canvas;
using pages::Rgb;
using pages::TextStyle;

// The text column left of every axis holds the train names and the units.
constexpr double kGutter = 100;
// Room right of the axis for the last station's name.
constexpr double kRightRoom = 48;

constexpr double kHeadingHeight = 18;
constexpr double kTickRise = 4;  // a tick's reach above the band
constexpr double kBandHeight = 14;
constexpr double kSpeedSize = 7;
constexpr double kScaleSize = 6.5;
constexpr double kBarHeight = 8;
constexpr double kBarPitch = 11;
constexpr double kTrainSize = 8;
constexpr double kBlockGap = 14;

const Rgb kTickInk{0.2, 0.2, 0.2};
const Rgb kBoundaryInk{0.6, 0.6, 0.6};
const Rgb kScaleInk{0.4, 0.4, 0.4};
const Rgb kLeaderInk{0.65, 0.65, 0.65};

struct SpeedLabel {
  double centre = 0, x = 0;
  std::string text;
  bool inside = true;  // written on the band, else in the row under it
};

// Where each part of one line's block stands, relative to the block's top.
struct LineBlock {
  int line = 0;
  double axisLeft = 0, axisRight = 0;
  double kmLow = 0, kmHigh = 0;
  std::vector<Section> sections;
  std::optional<StationLabels> stations;
  std::vector<SpeedLabel> speeds;
  double nameBaseline = 0;  // of the lowest row of names
  double bandTop = 0;
  bool overflowRow = false;
  double scaleBaseline = 0;
  double barsTop = 0;
  std::vector<int> trains;  // slots drawn, one bar row each
  double height = 0;
  bool withoutLength = false;  // no stations, or all at one kilometre

  double x(double km) const {
    return axisLeft + (km - kmLow) * (axisRight - axisLeft) / (kmHigh - kmLow);
  }
};

// The lines that carry each station name.
using NameIndex = std::map<Text, std::vector<int>>;

NameIndex indexNames(const RailwayTables& tables) {
  NameIndex index;
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) {
      std::vector<int>& lines = index[line.station[p].stationName];
      if (lines.empty() || lines.back() != L) lines.push_back(L);
    }
  }
  return index;
}

// The numbers of the other lines that carry the name, runs of three or more
// written as ranges: "2,5-9".
std::string otherLines(const NameIndex& index, const Text& name, int self) {
  std::vector<int> lines;
  auto it = index.find(name);
  if (it != index.end()) {
    for (int L : it->second) {
      if (L != self) lines.push_back(L);
    }
  }
  std::string numbers;
  for (size_t i = 0; i < lines.size();) {
    size_t j = i;
    while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
    if (!numbers.empty()) numbers += ',';
    numbers += std::to_string(lines[i]);
    if (j >= i + 2) {
      numbers += "-" + std::to_string(lines[j]);
    } else if (j == i + 1) {
      numbers += "," + std::to_string(lines[j]);
    }
    i = j + 1;
  }
  return numbers;
}

// The slots the file filled: up to the last one with a name or a mask.
std::vector<int> trainSlots(const Line& line) {
  int last = 0;
  for (int k = 1; k <= kMaxTrains; ++k) {
    if (line.trainSections[k] != 0 || !line.trainName[k].empty()) last = k;
  }
  std::vector<int> slots;
  for (int k = 1; k <= last; ++k) slots.push_back(k);
  return slots;
}

LineBlock layOut(const RailwayTables& tables, int L, const NameIndex& names, Canvas& canvas,
                 double pageWidth) {
  const Line& line = tables.line[L];
  LineBlock b;
  b.line = L;
  b.axisLeft = kPageMargin + kGutter;
  b.axisRight = pageWidth - kPageMargin - kRightRoom;
  if (line.stationCount > 0) {
    b.kmLow = b.kmHigh = line.station[1].km;
    for (int p = 1; p <= line.stationCount; ++p) {
      b.kmLow = std::min<double>(b.kmLow, line.station[p].km);
      b.kmHigh = std::max<double>(b.kmHigh, line.station[p].km);
    }
  }
  // A line without length still gets an axis, its stations in the middle.
  b.withoutLength = b.kmHigh == b.kmLow;
  if (b.withoutLength) {
    b.kmLow -= 0.5;
    b.kmHigh += 0.5;
  }
  b.sections = sectionsOf(line);

  std::vector<StationLabel> labels;
  for (int p = 1; p <= line.stationCount; ++p) {
    const Station& s = line.station[p];
    labels.push_back({b.x(s.km), stationLabel(s), otherLines(names, s.stationName, L)});
  }
  b.stations.emplace(std::move(labels), b.axisLeft, kPageMargin, pageWidth - kPageMargin, canvas);
  double nameArea = b.stations->height();
  b.nameBaseline = kHeadingHeight + nameArea;
  b.bandTop = b.nameBaseline + kTickRise + 4;

  for (const Section& s : b.sections) {
    SpeedLabel sp;
    double x0 = b.x(line.station[s.first].km), x1 = b.x(line.station[s.last].km);
    sp.centre = sp.x = (x0 + x1) / 2;
    sp.text = std::to_string(line.sectionSpeed[s.number]);
    double width = canvas.textWidth(sp.text, kSpeedSize) + 4;
    sp.inside = width <= std::fabs(x1 - x0);
    // On the band, in the middle of the widest gap between the section's
    // ticks where the speed fits there, so that no tick strikes it through.
    std::vector<double> ticks;
    for (int p = s.first; p <= s.last; ++p) ticks.push_back(b.x(line.station[p].km));
    std::sort(ticks.begin(), ticks.end());
    double widest = 0;
    for (size_t i = 1; i < ticks.size(); ++i) {
      if (ticks[i] - ticks[i - 1] > widest) {
        widest = ticks[i] - ticks[i - 1];
        if (widest >= width) sp.x = (ticks[i] + ticks[i - 1]) / 2;
      }
    }
    b.overflowRow = b.overflowRow || !sp.inside;
    b.speeds.push_back(sp);
  }
  if (b.overflowRow) {
    std::vector<double> wanted;
    double widest = 0;
    for (const SpeedLabel& sp : b.speeds) {
      if (sp.inside) continue;
      wanted.push_back(sp.centre);
      widest = std::max(widest, canvas.textWidth(sp.text, kSpeedSize));
    }
    std::vector<double> at = spreadLabels(wanted, widest + 4, b.axisLeft, b.axisRight);
    size_t i = 0;
    for (SpeedLabel& sp : b.speeds) {
      if (!sp.inside) sp.x = at[i++];
    }
  }
  double below = b.bandTop + kBandHeight + (b.overflowRow ? 11 : 0);
  b.scaleBaseline = below + 9;
  b.barsTop = b.scaleBaseline + 5;
  b.trains = trainSlots(line);
  b.height = b.barsTop + b.trains.size() * kBarPitch + kBlockGap;
  return b;
}

// A step of 1, 2 or 5 times a power of ten that leaves room for its labels.
double scaleStep(double kmPerPoint) {
  double wanted = 40 * kmPerPoint;
  double step = std::pow(10.0, std::floor(std::log10(wanted)));
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    if (f * step >= wanted) return f * step;
  }
  return 10 * step;
}

// As many decimals as the step has, so that neighbouring labels differ; a
// step finer than a millimetre is written with its power of ten.
std::string kmText(double km, double step) {
  char buffer[64];
  if (std::fabs(km) < step / 1000) km = 0;  // never "-0"
  int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  if (decimals <= 6) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, km);
  } else if (km == 0) {
    return "0";  // short, so that it keeps clear of the unit before it
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2e", km);
  }
  return buffer;
}

void drawBlock(const RailwayTables& tables, const LineBlock& b, const SpeedScale& scale,
               Canvas& canvas, double top) {
  const Line& line = tables.line[b.line];
  Rgb kindInk = inkOf(tables.kindColor[line.kind]);
  canvas.beginGroup("line");

  canvas.beginGroup("heading");
  std::string heading = std::to_string(b.line) + "  " + sjisToUtf8(line.name) + "  " +
                        sjisToUtf8(tables.kindName[line.kind]);
  canvas.text(kPageMargin, top + 12, heading, {10, kindInk, Anchor::start, 0, true});
  if (line.stationCount > 0) {
    char span[128];
    std::snprintf(span, sizeof span, "%.1f - %.1f km", line.station[1].km,
                  line.station[line.stationCount].km);
    canvas.text(kPageMargin + canvas.textWidth(heading, 10) + 12, top + 12, span,
                {8, kScaleInk, Anchor::start, 0, false});
  }
  canvas.endGroup();

  const double bandTop = top + b.bandTop, bandBottom = bandTop + kBandHeight;
  const double barsBottom = top + b.barsTop + b.trains.size() * kBarPitch;
  for (size_t i = 0; i < b.sections.size(); ++i) {
    const Section& s = b.sections[i];
    const SpeedLabel& sp = b.speeds[i];
    double x0 = b.x(line.station[s.first].km), x1 = b.x(line.station[s.last].km);
    Rgb shade = scale.colourOf(line.sectionSpeed[s.number]);
    canvas.beginGroup("section");
    canvas.rect(std::min(x0, x1), bandTop, std::fabs(x1 - x0), kBandHeight, shade);
    if (sp.inside) {
      canvas.text(sp.x, bandBottom - 4, sp.text,
                  {kSpeedSize, textOn(shade), Anchor::middle, 0, false});
    } else {
      canvas.line(sp.centre, bandBottom, sp.x, bandBottom + 3, kLeaderInk, 0.4);
      canvas.text(sp.x, bandBottom + 9, sp.text, {kSpeedSize, kTickInk, Anchor::middle, 0, false});
    }
    canvas.endGroup();
  }

  // The boundaries: where the line starts, every marked station, its end.
  canvas.beginGroup("boundaries");
  std::vector<int> at;
  for (const Section& s : b.sections) at.push_back(s.first);
  if (!b.sections.empty()) at.push_back(b.sections.back().last);
  for (int p : at) {
    double x = b.x(line.station[p].km);
    // Broken over the kilometre numbers, which it would strike through.
    canvas.line(x, bandTop, x, bandBottom + 2, kBoundaryInk, 0.5);
    canvas.line(x, top + b.barsTop - 2, x, barsBottom, kBoundaryInk, 0.5);
  }
  canvas.endGroup();

  canvas.beginGroup("axis");
  canvas.line(b.axisLeft, bandBottom, b.axisRight, bandBottom, kTickInk, 0.6);
  double step = scaleStep((b.kmHigh - b.kmLow) / (b.axisRight - b.axisLeft));
  TextStyle scaleText{kScaleSize, kScaleInk, Anchor::middle, 0, false};
  if (b.withoutLength) {
    // Only the one kilometre there is, where the stations stand.
    if (line.stationCount > 0) {
      canvas.text(b.x(line.station[1].km), top + b.scaleBaseline, kmText(line.station[1].km, 0.1),
                  scaleText);
    }
  } else {
    // Counted in steps, with a slack relative to the step: an added step may
    // be lost in a large kilometre, and a fixed slack may hold many tiny steps.
    double first = std::ceil(b.kmLow / step - 1e-6), last = std::floor(b.kmHigh / step + 1e-6);
    for (double n = first; n <= last; ++n) {
      double km = n * step;
      double x = b.x(km);
      canvas.line(x, bandBottom, x, bandBottom + 2, kScaleInk, 0.4);
      canvas.text(x, top + b.scaleBaseline, kmText(km, step), scaleText);
    }
  }
  TextStyle unit{kScaleSize, kScaleInk, Anchor::end, 0, false};
  canvas.text(b.axisLeft - 8, top + b.scaleBaseline, "km", unit);
  canvas.text(b.axisLeft - 8, bandBottom - 4, "km/h", unit);
  canvas.endGroup();
  if (line.stationCount == 0) {
    canvas.text((b.axisLeft + b.axisRight) / 2, bandBottom - 4, "駅がありません",
                {kSpeedSize, kScaleInk, Anchor::middle, 0, false});
  }

  b.stations->draw(canvas, top + b.nameBaseline, top + b.bandTop - kTickRise,
                   top + b.bandTop + kBandHeight);

  for (size_t row = 0; row < b.trains.size(); ++row) {
    int k = b.trains[row];
    double y = top + b.barsTop + row * kBarPitch;
    canvas.beginGroup("train");
    canvas.text(b.axisLeft - 8, y + kBarHeight - 1, sjisToUtf8(line.trainName[k]),
                {kTrainSize, kindInk, Anchor::end, 0, false});
    for (const SectionRun& run : runsOf(line.trainSections[k], b.sections)) {
      const Section& from = *std::find_if(b.sections.begin(), b.sections.end(),
                                          [&](const Section& s) { return s.number == run.from; });
      const Section& to = *std::find_if(b.sections.begin(), b.sections.end(),
                                        [&](const Section& s) { return s.number == run.to; });
      double x0 = b.x(line.station[from.first].km), x1 = b.x(line.station[to.last].km);
      canvas.rect(std::min(x0, x1), y, std::fabs(x1 - x0), kBarHeight, kindInk);
    }
    canvas.endGroup();
  }
  canvas.endGroup();
}

SpeedScale speedScaleOf(const RailwayTables& tables) {
  int slowest = 0, fastest = 0;
  bool any = false;
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (const Section& s : sectionsOf(tables.line[L])) {
      int v = tables.line[L].sectionSpeed[s.number];
      slowest = any ? std::min(slowest, v) : v;
      fastest = any ? std::max(fastest, v) : v;
      any = true;
    }
  }
  return SpeedScale(slowest, fastest);
}

}  // namespace

double drawLineDiagrams(const RailwayTables& tables, Canvas& canvas, PageFormat page) {
  NameIndex names = indexNames(tables);
  SpeedScale scale = speedScaleOf(tables);
  const bool paged = page.height > 0;
  const double bottom = paged ? page.height - kPageMargin : 0;
  int pageNumber = 1;
  double y = kPageMargin + drawLegend(tables, scale, canvas, page.width, kPageMargin);
  bool pageHasLine = false;
  for (int L = 1; L <= tables.lineCount; ++L) {
    LineBlock block = layOut(tables, L, names, canvas, page.width);
    if (paged && pageHasLine && y + block.height > bottom) {
      drawPageNumber(canvas, page, pageNumber++);
      canvas.newPage();
      y = kPageMargin + drawLegend(tables, scale, canvas, page.width, kPageMargin);
      pageHasLine = false;
    }
    drawBlock(tables, block, scale, canvas, y);
    y += block.height;
    pageHasLine = true;
  }
  if (tables.lineCount == 0) {
    canvas.text(kPageMargin, y + 12, "路線がありません", {10, inkOf(0), Anchor::start, 0, false});
    y += 24;
  }
  if (paged) {
    drawPageNumber(canvas, page, pageNumber);
    return page.height;
  }
  return y + kPageMargin;
}

}  // namespace senrok::diagrams
