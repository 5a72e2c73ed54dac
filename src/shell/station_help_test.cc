/*
 * Runs the help against an in-memory screen and compares whole rows, colour and cursor position.
 * The first test uses a lookup built from names alone; the second adds readings and a dictionary,
 * to show how they change the order of the suggestions.
 */
#include "shell/station_help.h"

#include <gtest/gtest.h>

#include "support/fixed_dictionary.h"
#include "support/memory_screen.h"
#include "text/sjis.h"

namespace senrok {
namespace {

TEST(StationHelpTest, OneLineInItsOwnColourForEachNameNoStationHas) {
  std::vector<Text> names;
  for (const char* name : {"東京", "名古屋", "新大阪", "大阪"}) names.push_back(sj(name));
  struct Case {
    const char *departure, *arrival;
    bool sameStations;
    std::vector<std::string> rows;
  };
  // In the first case 大阪 leads although 新大阪 stands earlier in the list; for 阪 the two keep their
  // list order.
  const Case cases[] = {
      {"大坂", "東京", false, {"「大坂」という駅はありません　近い駅名：大阪、新大阪"}},
      {"東京",
       "札幌",
       false,
       {"「札幌」という駅はありません（Tab キーで駅名を読みからも補えます）"}},
      {"名護屋",
       "阪",
       false,
       {"「名護屋」という駅はありません　近い駅名：名古屋",
        "「阪」という駅はありません　近い駅名：新大阪、大阪"}},
      {"東京", "", false, {}},      // an empty name is no name
      {"東京", "大阪", false, {}},  // known names that no train joins
      {"札幌", "札幌", true, {}},   // refused, not searched
  };
  for (const Case& c : cases) {
    MemoryScreen screen;
    QueryAnswer answer{sj(c.departure), sj(c.arrival), c.sameStations, {}};
    StationLookup stations(names);
    helpWithUnknownNames(screen, answer, stations);
    // Three rows are read although at most two are expected, so a surplus line would show up as a
    // non-empty row.
    for (int r = 1; r <= 3; ++r) {
      std::string expected =
          r <= static_cast<int>(c.rows.size()) ? c.rows[static_cast<size_t>(r - 1)] : "";
      EXPECT_EQ(screen.row(r), expected) << c.departure << "-" << c.arrival;
      if (!expected.empty()) {
        EXPECT_EQ(screen.colourAt(r, 1), kHelpColour);
      }
    }
    // Each help line ends with a newline, so the cursor rests one row below the last: row 3 after
    // two lines, row 1 after none.
    EXPECT_EQ(screen.cursorRow(), static_cast<int>(c.rows.size()) + 1);
    EXPECT_EQ(screen.colour(), kWhite);
  }
  // A found journey needs no help, whatever the names.
  MemoryScreen screen;
  StationLookup stations(names);
  helpWithUnknownNames(screen, QueryAnswer{sj("札幌"), sj("函館"), false, {ReportedJourney{}}},
                       stations);
  EXPECT_EQ(screen.row(1), "");
}

TEST(StationHelpTest, NamesOfTheSameReadingComeFirst) {
  std::vector<Text> names;
  for (const char* name : {"大宮", "大曲", "大館", "大月", "大船", "大阪", "博多"})
    names.push_back(sj(name));
  // The dictionary gives the typed 大坂 the reading おおさか, which among the stations belongs to 大阪
  // alone.
  FixedDictionary dictionary({{"大坂", std::vector<std::string>{"おおさか"}}});
  StationLookup stations(
      names,
      [](const std::vector<Text>&) {
        // One list of readings per station, in the same order as the names above.
        return StationLookup::Readings{{"おおみや"}, {"おおまがり"}, {"おおだて"}, {"おおつき"},
                                       {"おおふな"}, {"おおさか"},   {"はかた"}};
      },
      dictionary);
  MemoryScreen screen;
  helpWithUnknownNames(screen, QueryAnswer{sj("大坂"), sj("hakata"), false, {}}, stations);
  // 大阪 is sixth in the list but comes first by its reading. The names sharing only 大 then fill the
  // other four places in list order, so 大船 falls outside the limit of five.
  EXPECT_EQ(screen.row(1), "「大坂」という駅はありません　近い駅名：大阪、大宮、大曲、大館、大月");
  EXPECT_EQ(screen.row(2), "「hakata」という駅はありません　近い駅名：博多");
}

}  // namespace
}  // namespace senrok
