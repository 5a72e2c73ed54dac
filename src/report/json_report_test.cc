/*
 * Checks the JSON made from railway tables and query answers, comparing parsed values rather than
 * printed text. Most tests load a small network from text in the data file's format, while the
 * last one fills the tables by hand. Answers are put together directly instead of being searched
 * for, so totals, kinds and patterns can be chosen freely to reach rounding, carrying and missing
 * fares.
 */
#include "report/json_report.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

using json = nlohmann::ordered_json;

TEST(JsonReportTest, KilometresAreRoundedAsTheDistanceMaskRoundsThem) {
  // The float is expanded exactly and halves go away from zero, where
  // printf's "%.1f" would give 0.2 for 0.25.
  const std::pair<float, double> cases[] = {{0.0f, 0.0},         {0.25f, 0.3}, {2.25f, 2.3},
                                            {-3.25f, -3.3},      {0.05f, 0.1}, {552.6f, 552.6},
                                            {12345.67f, 12345.7}};
  // The comparison is exact, since printedKm parses the decimal text into the nearest double, the
  // same one the literal gives. 12345.67 is too wide for the four digits of the mask, so this case
  // also covers skipping the mark in front of the number.
  for (auto [km, printed] : cases) EXPECT_EQ(printedKm(km), printed) << km;
}

// Each line gives its name, trains, kind number and train masks, then its stations up to E, then
// the section speeds. A station with an empty second field takes its place name as its name, and a
// leading * marks a section boundary.
TEST(JsonReportTest, TheNetworkWithSectionsTrainsAndBothNames) {
  auto tables = loadNetwork(
      "2026年12月1日現在\n"
      "本線\n"
      "甲・乙・丙\n"
      "2\n"
      "1,6,7\n"
      "一,,0\n"
      "二,*,10.25\n"
      "三,*新三,20\n"
      "四,,30\n"
      "E\n"
      "60,80,100\n"
      "支線\n"
      "丁\n"
      "5\n"
      "1\n"
      "三,新三,0\n"
      "E\n"
      "40\n"
      "EOF\n");
  json network = networkJson(*tables);
  EXPECT_EQ(network["asOf"], "2026年12月1日現在");
  ASSERT_EQ(network["lines"].size(), 2u);

  const json& line = network["lines"][0];
  EXPECT_EQ(line["number"], 1);
  EXPECT_EQ(line["name"], "本線");
  EXPECT_EQ(line["kind"], "特急");
  EXPECT_EQ(line["kindNumber"], 2);
  // The masks are 1, 6 and 7. 6 is binary 110, so bits 1 and 2 give sections 2 and 3; 7 gives all
  // three. ordered_json also compares the order of members, so these expected texts fix that order
  // as well.
  EXPECT_EQ(line["trains"],
            json::parse(R"([{"name":"甲","sections":[1]},{"name":"乙","sections":[2,3]},
                                             {"name":"丙","sections":[1,2,3]}])"));
  // 10.25 is exact as a float, and its half is rounded away from zero to 10.3.
  EXPECT_EQ(line["stations"][1],
            json::parse(R"({"position":2,"place":"二","name":"二","km":10.3})"));
  EXPECT_EQ(line["stations"][2],
            json::parse(R"({"position":3,"place":"三","name":"新三","km":20.0})"));
  // Two marked stations side by side: the middle section has just them.
  EXPECT_EQ(line["sections"], json::parse(R"([{"number":1,"from":1,"to":2,"speed":60},
                                               {"number":2,"from":2,"to":3,"speed":80},
                                               {"number":3,"from":3,"to":4,"speed":100}])"));

  // One station: a section of it alone, and no average speed.
  const json& branch = network["lines"][1];
  EXPECT_EQ(branch["averageSpeed"], 0);
  EXPECT_EQ(branch["sections"], json::parse(R"([{"number":1,"from":1,"to":1,"speed":40}])"));
}

// The listing's trains are the ones its text heading shows: the first slot
// always, then each named one, so an empty first name hides none after it.
TEST(JsonReportTest, TheTrainsOfTheListingAfterAnEmptyName) {
  // The separator splits "・乙" into an empty first name and 乙, each with its own mask. The quoted
  // empty string is a single slot without a name, which is still listed.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"・乙", "1,1", R"([{"name":"","sections":[1]},{"name":"乙","sections":[1]}])"},
      {"\"\"", "1", R"([{"name":"","sections":[1]}])"},
      {"甲", "1", R"([{"name":"甲","sections":[1]}])"},
  };
  for (auto [trains, masks, expected] : cases) {
    auto tables = loadNetwork(std::string("本線\n") + trains + "\n2\n" + masks +
                              "\n一,,0\n二,,10\nE\n60\nEOF\n");
    EXPECT_EQ(networkJson(*tables)["lines"][0]["trains"], json::parse(expected)) << trains;
  }
}

// Builds a journey by hand. km and hours are stored as given and not summed from the legs, so a
// test can pick totals that the legs would not produce. The legs must fit the fixed array of the
// journey.
ReportedJourney reported(JourneyKind kind, Pattern pattern, std::vector<Leg> legs, float km,
                         float hours) {
  ReportedJourney r{kind, pattern, {}};
  for (const Leg& leg : legs) r.journey.legs[r.journey.legCount++] = leg;
  r.journey.km = km;
  r.journey.hours = hours;
  return r;
}

TEST(JsonReportTest, AnAnswerWithItsLegsTotalsAndFares) {
  auto tables = loadNetwork(kTwoLineNetwork);
  QueryAnswer answer{sj("東京"), sj("大阪"), false, {}};
  answer.journeys.push_back(
      reported(JourneyKind::oneChange, Pattern::only,
               {{LineId{1}, Position{1}, Position{3}}, {LineId{2}, Position{1}, Position{2}}},
               556.4f, 3.999f));
  // A stretch inside the first section: both trains run over it.
  answer.journeys.push_back(reported(JourneyKind::through, Pattern::through,
                                     {{LineId{1}, Position{2}, Position{1}}}, 366.0f, 2.5f));
  tables->hasFares = true;
  tables->fareLimitKm[1] = 400;
  tables->fareYen[1] = 6000;  // the other limits stay 0: beyond 400 km there is no fare

  json object = answerJson(*tables, answer);
  EXPECT_EQ(object["departure"], "東京");
  EXPECT_EQ(object["found"], true);
  const json& change = object["journeys"][0];
  EXPECT_EQ(change["kind"], "oneChange");
  EXPECT_EQ(change["pattern"], "only");
  // Only trains that run over the whole stretch from 東京 to 京都 are listed, so こだま is absent. The
  // time appears twice: 2:54 is 2 * 60 + 54 = 174 minutes.
  EXPECT_EQ(change["legs"][0],
            json::parse(R"({"line":1,"lineName":"東海道新幹線","kind":"新幹線","kindNumber":1,
      "trains":["ひかり"],"from":{"position":1,"name":"東京"},"to":{"position":3,"name":"京都"},
      "km":513.6,"time":"2:54","minutes":174})"));
  EXPECT_EQ(change["legs"][1]["trains"], json::parse(R"(["新快速"])"));
  // 3.999 h is 3 h and 59.94 minutes, which the totals line carries into 4:00.
  EXPECT_EQ(change["km"], 556.4);
  EXPECT_EQ(change["time"], "4:00");
  EXPECT_EQ(change["minutes"], 240);
  // 556.4 km is beyond the 400 km limit, so the member is present and null.
  EXPECT_EQ(change["fare"], nullptr);

  const json& through = object["journeys"][1];
  EXPECT_EQ(through["legs"][0]["trains"], json::parse(R"(["ひかり","こだま"])"));
  // This leg runs against the station numbering, from position 2 to position 1; "from" is still
  // the boarding station.
  EXPECT_EQ(through["legs"][0]["from"]["name"], "名古屋");
  EXPECT_EQ(through["time"], "2:30");
  EXPECT_EQ(through["fare"], 6000);

  // With fares off the member is left out altogether, unlike the null for a distance beyond the
  // table.
  tables->hasFares = false;
  EXPECT_FALSE(answerJson(*tables, answer)["journeys"][1].contains("fare"));
  // 東京 is on a line, so only 札幌 is named as unknown.
  EXPECT_EQ(answerJson(*tables, QueryAnswer{sj("東京"), sj("札幌"), false, {}}),
            json::parse(R"({"departure":"東京","arrival":"札幌","found":false,"journeys":[],)"
                        R"("reason":"unknownStation","unknown":["札幌"]})"));
}

// Without journeys, answerJson looks only at the station names, so counts and names are all these
// tables need.
TEST(JsonReportTest, NothingFoundSaysWhy) {
  auto tables = std::make_unique<RailwayTables>();
  tables->lineCount = 2;
  for (int L : {1, 2}) tables->line[L].stationCount = 2;
  tables->line[1].station[1].stationName = sj("甲");
  tables->line[1].station[2].stationName = sj("乙");
  tables->line[2].station[1].stationName = sj("丙");
  tables->line[2].station[2].stationName = sj("丁");
  struct Case {
    const char* departure;
    const char* arrival;
    json reason, unknown;
  };
  // 甲 and 丙 both exist but on different lines, which gives noRoute. When both names are unknown,
  // the departure comes first. The braced names become JSON arrays.
  for (const Case& c :
       {Case{"甲", "丙", "noRoute", nullptr}, Case{"甲", "戊", "unknownStation", {"戊"}},
        Case{"己", "戊", "unknownStation", {"己", "戊"}}}) {
    json object = answerJson(*tables, QueryAnswer{sj(c.departure), sj(c.arrival), false, {}});
    EXPECT_EQ(object["reason"], c.reason) << c.departure << c.arrival;
    // A missing "unknown" is read as null, so one comparison also checks that noRoute leaves the
    // member out.
    EXPECT_EQ(object.contains("unknown") ? object["unknown"] : json(nullptr), c.unknown);
  }
}

}  // namespace
}  // namespace senrok
