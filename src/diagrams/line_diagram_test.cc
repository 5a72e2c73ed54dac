#include "diagrams/line_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "pages/svg_canvas.h"
#include "support/network.h"
#include "support/svg_document.h"

namespace senrok::diagrams {
namespace {

// Line 1: sections 10-30, 30-80 and 80-100 km (a station at 55) at 120, 90 and 60 km/h; a
// train over all of them, one over the first, one over the last two and one
// over the first and the last only. Lines 2 and 3 share stations with it.
const char kThreeLines[] =
    "中央線\n"
    "全線・一区・後半・飛び\n"
    "2\n"
    "7,1,6,5\n"
    "甲,,10\n"
    "乙,*,30\n"
    "丙,,55\n"
    "丁,*,80\n"
    "大町,戊,100\n"
    "E\n"
    "120,90,60\n"
    "支線\n"
    "普通\n"
    "5\n"
    "1\n"
    "乙,,0\n"
    "己,,12\n"
    "戊,,20\n"
    "E\n"
    "40\n"
    "連絡線\n"
    "快速\n"
    "4\n"
    "1\n"
    "丁,,0\n"
    "庚,,8\n"
    "E\n"
    "50\n"
    "EOF\n";

SvgElement draw(const RailwayTables& tables) {
  std::ostringstream out;
  pages::SvgCanvas canvas(out, kTallSheet.width, 0);
  canvas.setPageHeight(drawLineDiagrams(tables, canvas, kTallSheet));
  EXPECT_TRUE(canvas.finish());
  return parseSvg(out.str());
}

struct Axis {
  double left, right, kmLow, kmHigh;
  double x(double km) const { return left + (km - kmLow) * (right - left) / (kmHigh - kmLow); }
};

// The axis line of a line's block, over the km range of its stations.
Axis axisOf(const SvgElement& line, double kmLow, double kmHigh) {
  const SvgElement* axis = line.groups("axis").at(0)->elements("line").at(0);
  return {axis->number("x1"), axis->number("x2"), kmLow, kmHigh};
}

TEST(LineDiagramTest, TicksSectionsAndTrainBarsStandAtTheirKilometres) {
  SvgElement svg = draw(*loadNetwork(kThreeLines));
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(lines.size(), 3u);
  const SvgElement& first = *lines[0];
  Axis axis = axisOf(first, 10, 100);

  std::vector<const SvgElement*> stations = first.groups("station");
  const double km[] = {10, 30, 55, 80, 100};
  ASSERT_EQ(stations.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const SvgElement* tick = stations[i]->groups("tick").at(0)->elements("line").at(0);
    EXPECT_NEAR(tick->number("x1"), axis.x(km[i]), 0.001) << "station " << i + 1;
    EXPECT_EQ(tick->number("x1"), tick->number("x2"));
  }

  // One shaded rect and one speed per section, from boundary to boundary.
  std::vector<const SvgElement*> sections = first.groups("section");
  ASSERT_EQ(sections.size(), 3u);
  const double from[] = {10, 30, 80}, to[] = {30, 80, 100};
  const char* speed[] = {"120", "90", "60"};
  for (size_t i = 0; i < 3; ++i) {
    const SvgElement* band = sections[i]->elements("rect").at(0);
    EXPECT_NEAR(band->number("x"), axis.x(from[i]), 0.001);
    EXPECT_NEAR(band->number("x") + band->number("width"), axis.x(to[i]), 0.002);
    EXPECT_EQ(sections[i]->texts(), std::vector<std::string>{speed[i]});
    // No tick strikes the speed through, not even one in the middle of its
    // section (丙 at 55 km).
    const SvgElement* label = sections[i]->elements("text").at(0);
    for (const SvgElement* tick : first.groups("tick")) {
      EXPECT_GT(std::fabs(tick->elements("line").at(0)->number("x1") - label->number("x")), 7)
          << "section " << i + 1;
    }
  }

  // The boundaries: the line's ends and its marked stations.
  std::vector<double> boundaries;
  for (const SvgElement* l : first.groups("boundaries").at(0)->elements("line")) {
    if (boundaries.empty() || std::fabs(boundaries.back() - l->number("x1")) > 0.001) {
      boundaries.push_back(l->number("x1"));
    }
  }
  ASSERT_EQ(boundaries.size(), 4u);
  const double boundaryKm[] = {10, 30, 80, 100};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(boundaries[i], axis.x(boundaryKm[i]), 0.001);

  // Each train: its name and a bar per run of the sections its mask holds.
  struct Bar {
    const char* name;
    std::vector<std::pair<double, double>> spans;
  };
  const Bar bars[] = {{"全線", {{10, 100}}},
                      {"一区", {{10, 30}}},
                      {"後半", {{30, 100}}},
                      {"飛び", {{10, 30}, {80, 100}}}};
  std::vector<const SvgElement*> trains = first.groups("train");
  ASSERT_EQ(trains.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(trains[i]->texts(), std::vector<std::string>{bars[i].name});
    std::vector<const SvgElement*> rects = trains[i]->elements("rect");
    ASSERT_EQ(rects.size(), bars[i].spans.size()) << bars[i].name;
    for (size_t r = 0; r < rects.size(); ++r) {
      EXPECT_NEAR(rects[r]->number("x"), axis.x(bars[i].spans[r].first), 0.001) << bars[i].name;
      EXPECT_NEAR(rects[r]->number("x") + rects[r]->number("width"),
                  axis.x(bars[i].spans[r].second), 0.002)
          << bars[i].name;
    }
  }

  // The kilometre numbers of a line from 0 km start at "0", never "-0".
  std::vector<std::string> scale = lines[1]->groups("axis").at(0)->texts();
  ASSERT_FALSE(scale.empty());
  EXPECT_EQ(scale.front(), "0");
}

TEST(LineDiagramTest, StationsOtherLinesCarryAreMarkedWithTheirNumbers) {
  SvgElement svg = draw(*loadNetwork(kThreeLines));
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(lines.size(), 3u);
  // Per line, each station's texts and whether it carries the mark; the
  // place name follows a differing station name.
  const std::vector<std::vector<std::string>> texts[] = {
      {{"甲"}, {"乙", "2"}, {"丙"}, {"丁", "3"}, {"戊(大町)", "2"}},
      {{"乙", "1"}, {"己"}, {"戊", "1"}},
      {{"丁", "1"}, {"庚"}},
  };
  for (size_t L = 0; L < 3; ++L) {
    std::vector<const SvgElement*> stations = lines[L]->groups("station");
    ASSERT_EQ(stations.size(), texts[L].size());
    for (size_t s = 0; s < stations.size(); ++s) {
      EXPECT_EQ(stations[s]->texts(), texts[L][s]) << "line " << L + 1 << " station " << s + 1;
      bool shared = texts[L][s].size() == 2;
      ASSERT_EQ(stations[s]->groups("shared").size(), shared ? 1u : 0u);
      if (!shared) continue;
      // The mark sits on the tick.
      const SvgElement* mark = stations[s]->groups("shared")[0]->elements("rect").at(0);
      double tickX = stations[s]->groups("tick")[0]->elements("line").at(0)->number("x1");
      EXPECT_NEAR(mark->number("x") + mark->number("width") / 2, tickX, 0.001);
    }
  }
}

TEST(LineDiagramTest, LongListsOfOtherLinesAreWrittenAsRanges) {
  std::string network;
  for (int L = 1; L <= 6; ++L) {
    std::string shared = L == 5 ? "別" : "共";
    network += "線" + std::to_string(L) + "\n各停\n5\n1\n" + shared + ",,0\n端" +
               std::to_string(L) + ",,1\nE\n60\n";
  }
  SvgElement svg = draw(*loadNetwork(network + "EOF\n"));
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(lines.size(), 6u);
  const char* numbers[] = {"2-4,6", "1,3,4,6", "1,2,4,6", "1-3,6", nullptr, "1-4"};
  for (size_t L = 0; L < 6; ++L) {
    std::vector<std::string> texts = lines[L]->groups("station").at(0)->texts();
    if (!numbers[L]) {
      EXPECT_EQ(texts.size(), 1u);
    } else {
      EXPECT_EQ(texts, (std::vector<std::string>{"共", numbers[L]})) << "line " << L + 1;
    }
  }
}

TEST(LineDiagramTest, LinesWithoutLengthOrWithFallingKilometresStillDraw) {
  std::ostringstream out;
  auto tables = loadNetwork(
      "空線\n無\n5\n1\nE\n60\n"
      "一駅線\n普通\n5\n1\n孤,,5\nE\n60\n"
      "同点線\n普通\n5\n1\n甲,,3\n乙,,3\nE\n60\n"
      "逆線\n快速\n4\n3\n甲,,30\n乙,*,10\n丙,,0\nE\n20,5\n"
      "EOF\n");
  pages::SvgCanvas canvas(out, kTallSheet.width, 0);
  canvas.setPageHeight(drawLineDiagrams(*tables, canvas, kTallSheet));
  ASSERT_TRUE(canvas.finish());
  for (const char* bad : {"nan", "inf"}) EXPECT_EQ(out.str().find(bad), std::string::npos) << bad;
  SvgElement svg = parseSvg(out.str());
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(lines.size(), 4u);
  const size_t stations[] = {0, 1, 2, 3};
  for (size_t L = 0; L < 4; ++L) EXPECT_EQ(lines[L]->groups("station").size(), stations[L]);

  // Stations of one kilometre stand in the middle of the axis.
  Axis one = axisOf(*lines[1], 4.5, 5.5);
  double middle = lines[1]->groups("tick")[0]->elements("line")[0]->number("x1");
  EXPECT_NEAR(middle, one.x(5), 0.001);
  // Falling kilometres: the first station on the right, the bar from 0 to 30.
  Axis falling = axisOf(*lines[3], 0, 30);
  EXPECT_NEAR(lines[3]->groups("tick")[0]->elements("line")[0]->number("x1"), falling.x(30), 0.001);
  const SvgElement* bar = lines[3]->groups("train").at(0)->elements("rect").at(0);
  EXPECT_NEAR(bar->number("x"), falling.x(0), 0.001);
  EXPECT_NEAR(bar->number("x") + bar->number("width"), falling.x(30), 0.002);
}

// However short a line, its scale has a tick every 40 points or so: the
// ticks are counted in steps, never added up to a fixed slack past the end.
TEST(LineDiagramTest, AVeryShortLineHasAFewTicks) {
  for (const char* end : {"0.00000000001", "0.000000000000000000000000000001", "30000.01"}) {
    const char* start = std::string(end) == "30000.01" ? "30000" : "0";
    auto tables = loadNetwork(std::string("短線\n普通\n5\n1\n甲,,") + start + "\n乙,," + end +
                              "\nE\n60\nEOF\n");
    SvgElement svg = draw(*tables);
    size_t ticks = svg.groups("line").at(0)->groups("axis").at(0)->elements("line").size();
    ASSERT_LE(ticks, 30u) << end;
    EXPECT_GE(ticks, 3u) << end;
  }
}

// However short the step, neighbouring kilometre labels differ.
TEST(LineDiagramTest, TheLabelsOfAShortLineDiffer) {
  for (const char* end : {"0.3", "0.004", "0.00000000001"}) {
    auto tables =
        loadNetwork(std::string("短線\n普通\n5\n1\n甲,,0\n乙,,") + end + "\nE\n60\nEOF\n");
    SvgElement svg = draw(*tables);
    std::vector<std::string> labels = svg.groups("line").at(0)->groups("axis").at(0)->texts();
    ASSERT_GE(labels.size(), 4u) << end;
    labels.resize(labels.size() - 2);  // the units "km" and "km/h" come last
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i], labels[i - 1]) << end;
  }
}

// The text boxes of one line's station names: flat names must not meet;
// slanted ones are parallel strips that must lie a text height apart.
void expectNamesApart(const SvgElement& line, const std::string& what) {
  struct Name {
    double x, y, width, size, rotation;
    size_t station;
  };
  std::vector<Name> names;
  std::vector<const SvgElement*> stations = line.groups("station");
  for (size_t s = 0; s < stations.size(); ++s) {
    for (const SvgElement* t : stations[s]->groups("name")[0]->elements("text")) {
      double size = t->number("font-size");
      int cells = 0;
      for (unsigned char c : t->text) cells += c < 0x80 ? 1 : (c >= 0xC0 ? 2 : 0);
      double rotation = 0;
      auto transform = t->attributes.find("transform");
      if (transform != t->attributes.end()) {
        rotation = -std::strtod(transform->second.c_str() + 7, nullptr);
      }
      names.push_back({t->number("x"), t->number("y"), cells * size / 2, size, rotation, s});
    }
  }
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      const Name &a = names[i], &b = names[j];
      if (a.station == b.station) continue;
      ASSERT_EQ(a.rotation, b.rotation);
      if (a.rotation == 0) {
        bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y <= b.y - b.size ||
                     b.y <= a.y - a.size;
        EXPECT_TRUE(apart) << what << ": stations " << a.station + 1 << " and " << b.station + 1;
      } else {
        double r = a.rotation * 3.14159265358979 / 180;
        // Distance of the two baselines across the slant.
        double across = std::fabs((b.x - a.x) * std::sin(r) + (b.y - a.y) * std::cos(r));
        EXPECT_GE(across, a.size) << what << ": stations " << a.station + 1 << " and "
                                  << b.station + 1;
      }
    }
  }
}

TEST(LineDiagramTest, NamesNeverOverlapFlatStaggeredOrSlanted) {
  // Sparse names lie flat on one row; names a little too close take two
  // rows; thirty stations crowded into two kilometres are slanted and
  // spread apart, the mark numbers included.
  std::string sparse = "疎線\n各停\n5\n1\n東,,0\n中,,50\n西,,100\nE\n60\n";
  std::string close = "近線\n各停\n5\n1\n";
  for (int i = 10; i < 34; ++i)
    close += "近隣駅" + std::to_string(i) + ",," + std::to_string(i) + "\n";
  close += "E\n60\n";
  std::string dense = "密線\n各停\n5\n1\n";
  for (int i = 0; i < 29; ++i) {
    dense += "駅" + std::to_string(i) + ",," + std::to_string(i / 10.0) + "\n";
  }
  dense += "近隣駅10,,100\nE\n60\n";
  SvgElement svg = draw(*loadNetwork(sparse + close + dense + "EOF\n"));
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(lines.size(), 3u);

  auto rotated = [](const SvgElement& line) {
    return line.groups("name")[0]->elements("text")[0]->attributes.count("transform") == 1;
  };
  auto rows = [](const SvgElement& line) {
    std::vector<double> ys;
    for (const SvgElement* n : line.groups("name"))
      ys.push_back(n->elements("text")[0]->number("y"));
    std::sort(ys.begin(), ys.end());
    return std::unique(ys.begin(), ys.end()) - ys.begin();
  };
  EXPECT_FALSE(rotated(*lines[0]));
  EXPECT_EQ(rows(*lines[0]), 1);
  EXPECT_FALSE(rotated(*lines[1]));
  EXPECT_EQ(rows(*lines[1]), 2);
  EXPECT_TRUE(rotated(*lines[2]));
  expectNamesApart(*lines[0], "sparse");
  expectNamesApart(*lines[1], "close");
  expectNamesApart(*lines[2], "dense");
}

TEST(LineDiagramTest, TheBundledNetworkDrawsWithoutOverlaps) {
  std::ifstream in(std::string(SENROK_SOURCE_DIR) + "/examples/SENROK.DAT", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  RailwayTables tables;
  fillBuiltinTables(tables);
  parseRouteData(tables, bytes.str());
  SvgElement svg = draw(tables);
  std::vector<const SvgElement*> lines = svg.groups("line");
  ASSERT_EQ(static_cast<int>(lines.size()), tables.lineCount);
  for (size_t L = 0; L < lines.size(); ++L)
    expectNamesApart(*lines[L], "line " + std::to_string(L + 1));
}

}  // namespace
}  // namespace senrok::diagrams
