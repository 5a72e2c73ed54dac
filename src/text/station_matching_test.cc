/*
 * Checks the ranking from typed text to ordered candidates, on small indexes built from UTF-8
 * literals. The helpers convert the names to Shift-JIS for the index and back for the comparison,
 * so expectations read as plain "NAME:kind" strings in result order.
 */
#include "text/station_matching.h"

#include <gtest/gtest.h>

#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

struct Station {
  const char* name;
  std::vector<std::string> readings;
};

// sj aborts the whole test run on a name without a Shift-JIS form.
StationIndex indexOf(const std::vector<Station>& stations) {
  std::vector<Text> names;
  std::vector<std::vector<std::string>> readings;
  for (const Station& s : stations) {
    names.push_back(sj(s.name));
    readings.push_back(s.readings);
  }
  return StationIndex(names, readings);
}

// The names found, each with its kind, as "NAME:kind".
std::vector<std::string> found(const StationIndex& index, const char* typed,
                               const std::vector<std::string>& typedReadings = {}) {
  std::vector<std::string> out;
  // The limit of 10 must stay above the longest expected list, now six, or results would be cut
  // unnoticed.
  for (const StationCandidate& c : findStations(index, codePointsOf(typed), typedReadings, 10)) {
    out.push_back(sjisToUtf8(index.names()[c.station]) + ":" + std::string(matchKindName(c.kind)));
  }
  return out;
}

TEST(StationMatchingTest, SpellingsFindTheirStationsInTheOrderOfTheKinds) {
  // The last six stations stand in the reverse of their rank for "かわさき", from name-contains up to
  // name, so that case passes only if the candidates are really sorted by kind.
  StationIndex index = indexOf({
      {"東京", {"とうきょう"}},
      {"東広島", {"ひがしひろしま"}},
      {"博多", {"はかた"}},
      {"博多南", {"はかたみなみ"}},
      {"大阪", {"おおさか"}},
      {"新大阪", {"しんおおさか"}},
      {"大宮", {"おおみや"}},
      {"高崎", {"たかさき"}},
      {"滝川", {"たきかわ", "たきがわ"}},
      {"霞ケ関", {"かすみがせき"}},
      {"新かわさき", {}},
      {"河崎", {"かわざき"}},
      {"川崎新町", {"かわさきしんまち"}},
      {"かわさき台", {}},
      {"川崎", {"かわさき"}},
      {"かわさき", {}},
  });
  struct Case {
    const char* typed;
    std::vector<std::string> typedReadings;
    std::vector<std::string> found;
  };
  // An empty typedReadings leaves the match to the typed text alone; "大坂" needs its dictionary
  // reading to reach 大阪, and must not bring in 新大阪, whose reading only contains it.
  const Case cases[] = {
      {"東京", {}, {"東京:name"}},
      {"東京駅 ", {}, {"東京:name"}},
      {"tokyo", {}, {"東京:reading"}},
      {"toukyou", {}, {"東京:reading"}},
      {"tōkyō", {}, {"東京:reading"}},
      {"TOOKYOO", {}, {"東京:reading"}},
      {"hakata", {}, {"博多:reading", "博多南:reading-prefix"}},
      {"はかた", {}, {"博多:reading", "博多南:reading-prefix"}},
      {"ﾊｶﾀ", {}, {"博多:reading", "博多南:reading-prefix"}},
      {"東", {}, {"東京:name-prefix", "東広島:name-prefix"}},
      {"大坂", {"おおさか"}, {"大阪:reading"}},
      {"大阪", {}, {"大阪:name", "新大阪:name-contains"}},
      {"shin'osaka", {}, {"新大阪:reading"}},
      {"shinosaka", {}, {"新大阪:reading"}},
      {"髙崎", {}, {"高崎:name"}},
      {"霞が関", {}, {"霞ケ関:name"}},
      {"kasumigaseki", {}, {"霞ケ関:reading"}},
      {"takigawa", {}, {"滝川:reading"}},
      {"takikaha", {}, {"滝川:near-reading"}},
      {"o", {}, {"大阪:reading-prefix", "大宮:reading-prefix"}},
      {"かわさき",
       {},
       {"かわさき:name", "川崎:reading", "かわさき台:name-prefix", "川崎新町:reading-prefix",
        "河崎:near-reading", "新かわさき:name-contains"}},
      {"名古屋", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(found(index, c.typed, c.typedReadings), c.found) << c.typed;
}

TEST(StationMatchingTest, TheMatchingReadingIsGivenAndTheLimitHolds) {
  StationIndex index =
      indexOf({{"滝川", {"たきがわ", "たきかわ"}}, {"多気", {}}, {"滝", {"たき"}}});
  // The first reading is one letter off and counts as near; the second is equal, so it replaces
  // the first and is the one returned.
  std::vector<StationCandidate> c = findStations(index, codePointsOf("takikawa"), {}, 10);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].reading, "たきかわ");
  c = findStations(index, codePointsOf("多気"), {}, 10);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].reading, "");  // a station without readings
  // "ta" begins the readings of both 滝川 and 滝, so the limit has one candidate to drop.
  EXPECT_EQ(findStations(index, codePointsOf("ta"), {}, 1).size(), 1u);
  // The empty text: every station.
  EXPECT_EQ(findStations(index, codePointsOf(" "), {}, 10).size(), 3u);
}

}  // namespace
}  // namespace senrok
