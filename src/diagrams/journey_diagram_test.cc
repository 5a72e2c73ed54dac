/*
 * Runs queries on small networks, draws each answer as SVG and parses the SVG again to check its
 * texts and positions. drawQuery sends one query to both the diagram and a recorded text answer,
 * so tests can hold the two against each other. expectJourneys looks the parts up by group name; a
 * missing group makes at(0) throw, which fails the test.
 */
#include "diagrams/journey_diagram.h"

#include <gtest/gtest.h>

#include <sstream>

#include "pages/svg_canvas.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "support/network.h"
#include "support/recording_sink.h"
#include "support/svg_document.h"
#include "text/sjis.h"

namespace senrok::diagrams {
namespace {

struct Drawn {
  SvgElement svg;
  std::string text;  // the answer as the batch interface writes it
};

Drawn drawQuery(const RailwayTables& tables, const char* from, const char* to) {
  JourneySearch search(tables);
  NullScreen screen;
  RecordingDestination destination;
  NullBuzzer buzzer;
  Sink sink(screen, destination);
  // The answer is a reference, so it is drawn before search goes out of scope; Drawn keeps only
  // the parsed SVG and a string.
  const QueryAnswer& answer = search.searchJourney(sj(from), sj(to), sink, buzzer);
  std::ostringstream out;
  pages::SvgCanvas canvas(out, kTallSheet.width, 0);
  // The canvas opens with height 0, as the height is known only once the rows are drawn; finish
  // has to come after it is set and before out is read.
  canvas.setPageHeight(drawJourneyDiagram(tables, answer, canvas, kTallSheet));
  EXPECT_TRUE(canvas.finish());
  return {parseSvg(out.str()), destination.text()};
}

struct Expected {
  std::string heading;
  std::vector<std::vector<std::string>> legs;  // each leg's texts
  std::vector<std::string> stops, totals;
};

// Each journey's heading, legs, stops and totals; the stops stand at the
// ends of bars that follow each other without a gap.
void expectJourneys(const SvgElement& svg, const std::vector<Expected>& expected) {
  std::vector<const SvgElement*> journeys = svg.groups("journey");
  // Fatal, as the loop indexes expected by the same number. An ASSERT here leaves only this
  // function, not the test that called it.
  ASSERT_EQ(journeys.size(), expected.size());
  for (size_t j = 0; j < journeys.size(); ++j) {
    const Expected& e = expected[j];
    const SvgElement& journey = *journeys[j];
    EXPECT_EQ(journey.groups("heading").at(0)->texts(), std::vector<std::string>{e.heading});
    std::vector<const SvgElement*> legs = journey.groups("leg");
    std::vector<const SvgElement*> stops = journey.groups("stop");
    ASSERT_EQ(legs.size(), e.legs.size());
    ASSERT_EQ(stops.size(), e.legs.size() + 1);
    for (size_t n = 0; n < legs.size(); ++n) {
      EXPECT_EQ(legs[n]->texts(), e.legs[n]) << "journey " << j + 1 << " leg " << n + 1;
      const SvgElement* bar = legs[n]->elements("rect").at(0);
      auto centre = [](const SvgElement* stop) {
        const SvgElement* mark = stop->elements("rect").at(0);
        return mark->number("x") + mark->number("width") / 2;
      };
      EXPECT_NEAR(centre(stops[n]), bar->number("x"), 0.001);
      // The next leg's left end is held to the same stop, so a gap of more than 0.003 between two
      // bars fails.
      EXPECT_NEAR(centre(stops[n + 1]), bar->number("x") + bar->number("width"), 0.002);
    }
    std::vector<std::string> names;
    for (const SvgElement* s : stops) names.push_back(s->texts().at(0));
    EXPECT_EQ(names, e.stops) << "journey " << j + 1;
    EXPECT_EQ(journey.groups("totals").at(0)->texts(), e.totals) << "journey " << j + 1;
  }
}

// The totals lines of the text answer, in order.
std::vector<std::string> totalsOf(const std::string& answer) {
  std::vector<std::string> lines;
  std::istringstream in(answer);
  for (std::string line; std::getline(in, line);) {
    // rfind from position 0 can match only at the start, so a line with these words further in is
    // left out.
    if (line.rfind("距離は", 0) == 0 || line.rfind("運賃は", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(JourneyDiagramTest, ThroughTrainWithTheTotalsAndFareOfTheTextAnswer) {
  auto tables = loadNetwork(kTwoLineNetwork);
  tables->hasFares = true;
  tables->fareLimitKm[1] = 600;
  tables->fareYen[1] = 8750;
  Drawn d = drawQuery(*tables, "東京", "新大阪");
  EXPECT_EQ(d.svg.groups("title").at(0)->texts().at(0), "東京－新大阪間");
  std::vector<std::string> totals = {"距離は 552.6km  所要時間は約 3: 8", "運賃は 8,750円"};
  // Pins the text answer first: its time is padded as 3: 8, while the leg writes 3:08.
  ASSERT_EQ(totalsOf(d.text), totals);
  expectJourneys(d.svg, {{"＝＝＝　乗換なし　＝＝＝",
                          {{"東海道新幹線", "ひかり号", "552.6km  3:08"}},
                          {"東京", "新大阪"},
                          totals}});
}

TEST(JourneyDiagramTest, OneChangeRowsWithBarsAsLongAsTheirShareOfTheRow) {
  auto tables = loadNetwork(kTwoLineNetwork);
  Drawn d = drawQuery(*tables, "東京", "大阪");
  std::vector<std::string> totals = totalsOf(d.text);
  ASSERT_EQ(totals.size(), 1u) << d.text;
  expectJourneys(d.svg, {{"＝＝＝　乗換１回　＝＝＝",
                          {{"東海道新幹線", "ひかり号", "513.6km  2:54"},
                           {"東海道本線  快速", "新快速号", "42.8km  0:26"}},
                          {"東京", "京都", "大阪"},
                          totals}});
  // The trains are those of the text answer's ride lines.
  EXPECT_NE(d.text.find("東京－京都間は、東海道新幹線ひかり号にて"), std::string::npos) << d.text;
  EXPECT_NE(d.text.find("京都－大阪間は、東海道本線経由の快速新快速号にて"), std::string::npos)
      << d.text;
  std::vector<const SvgElement*> legs = d.svg.groups("leg");
  // Only the order is checked, not the 12 to 1 ratio of 513.6 to 42.8 km.
  EXPECT_GT(legs[0]->elements("rect")[0]->number("width"),
            legs[1]->elements("rect")[0]->number("width"));
}

TEST(JourneyDiagramTest, LongStationNamesOnShortLegsStayApart) {
  // Legs of 1, 1 and 500 km leave the first two little of the row, so the long names of the first
  // three stops compete for room.
  auto tables = loadNetwork(
      "甲線\n普通\n5\n1\n出発駅の名前がとても長い路線です,,0\n一番目の乗換駅の名前もとても長い,,"
      "1\nE\n60\n"
      "乙線\n普通\n5\n1\n一番目の乗換駅の名前もとても長い,,0\n二番目の乗換駅の名前もとても長い,,"
      "1\nE\n60\n"
      "丙線\n特急\n2\n1\n二番目の乗換駅の名前もとても長い,,0\n到着駅の長い長い名前,,500\nE\n120\n"
      "EOF\n");
  Drawn d = drawQuery(*tables, "出発駅の名前がとても長い路線です", "到着駅の長い長い名前");
  std::vector<const SvgElement*> stops = d.svg.groups("stop");
  ASSERT_EQ(stops.size(), 4u);
  struct Box {
    double from, to, y;
  };
  std::vector<Box> boxes;
  for (const SvgElement* stop : stops) {
    const SvgElement* t = stop->elements("text").at(0);
    double width = 0;
    // Counts UTF-8 characters by their lead bytes and skips continuation bytes: 駅A is 8 + 4 = 12
    // points wide. A signed char would be negative and pass as ASCII.
    for (unsigned char c : t->text) width += c < 0x80 ? 4 : (c >= 0xC0 ? 8 : 0);  // 8 pt text
    auto anchor = t->attributes.find("text-anchor");
    std::string a = anchor == t->attributes.end() ? "start" : anchor->second;
    double x = t->number("x");
    double from = a == "start" ? x : a == "end" ? x - width : x - width / 2;
    boxes.push_back({from, from + width, t->number("y")});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      // Names on different baselines count as apart; on one baseline they may touch, as 10 to 50
      // and 50 to 90 do.
      bool apart =
          boxes[i].y != boxes[j].y || boxes[i].to <= boxes[j].from || boxes[j].to <= boxes[i].from;
      EXPECT_TRUE(apart) << "stops " << i + 1 << " and " << j + 1;
    }
  }
}

TEST(JourneyDiagramTest, AnAnswerWithoutJourneysSaysSo) {
  auto tables = loadNetwork(kTwoLineNetwork);
  Drawn d = drawQuery(*tables, "東京", "札幌");
  // Both checks are needed: an empty drawing would pass this one alone.
  EXPECT_TRUE(d.svg.groups("journey").empty());
  EXPECT_EQ(d.svg.groups("not-found").at(0)->texts(), std::vector<std::string>{"見つからない"});
}

}  // namespace
}  // namespace senrok::diagrams
