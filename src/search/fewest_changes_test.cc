#include "search/fewest_changes.h"

#include <gtest/gtest.h>

#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// A chain A-B-C-D-Z of one line a stretch, with a line of its own beside
// it; B is twice on the line to C, and at its later position there.
const char kChain[] =
    "一号線\n甲\n2\n1\nA,,0\nB,,40\nE\n60\n"
    "二号線\n甲\n2\n1\nB,,0\nC,,40\nB,,50\nE\n60\n"
    "三号線\n甲\n2\n1\nC,,0\nD,,40\nE\n60\n"
    "四号線\n甲\n2\n1\nD,,0\nZ,,40\nE\n60\n"
    "孤島線\n甲\n2\n1\nS,,0\nT,,40\nE\n60\n"
    "EOF\n";

struct Case {
  const char* from;
  const char* to;
  int maxChanges;
  int changes;  // -1: none found
  float km;
};

TEST(FewestChangesTest, TheFewestChangesUpToTheLimit) {
  auto t = loadNetwork(kChain);
  StretchIndex stretches(*t);
  FewestChangesSearch search(*t, stretches);
  const Case cases[] = {
      {"A", "B", 6, 0, 40},       {"A", "C", 6, 1, 50},  // B at its later position: 10 + 40
      {"A", "Z", 6, 3, 130},      {"Z", "A", 6, 3, 130}, {"A", "Z", 3, 3, 130},
      {"A", "Z", 2, -1, 0},       {"A", "S", 6, -1, 0},  // not linked at all
      {"A", "nowhere", 6, -1, 0}, {"A", "A", 6, -1, 0},
  };
  for (const Case& c : cases) {
    std::optional<FewestChanges> found = search.find(sj(c.from), sj(c.to), c.maxChanges);
    SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + std::to_string(c.maxChanges));
    if (c.changes < 0) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->changes, c.changes);
    EXPECT_EQ(found->fastest.legCount, c.changes + 1);
    EXPECT_FLOAT_EQ(found->fastest.km, c.km);
    EXPECT_TRUE(found->oneJourney);
  }
}

TEST(FewestChangesTest, TheLegsOfTheJourneyFound) {
  auto t = loadNetwork(kChain);
  StretchIndex stretches(*t);
  FewestChangesSearch search(*t, stretches);
  std::optional<FewestChanges> found = search.find(sj("A"), sj("Z"), 6);
  ASSERT_TRUE(found);
  const Journey& j = found->fastest;
  const int expected[][3] = {{1, 1, 2}, {2, 3, 2}, {3, 1, 2}, {4, 1, 2}};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(j.leg(n).line.value, expected[n - 1][0]) << n;
    EXPECT_EQ(j.leg(n).board.value, expected[n - 1][1]) << n;
    EXPECT_EQ(j.leg(n).alight.value, expected[n - 1][2]) << n;
  }
  // The sums leg by leg: 40/60 + 10/60 + 40/60 + 40/60 hours.
  float hours = 0;
  for (const Leg& leg : j)
    hours = hours + stretches.hours(leg.line.value, leg.board.value, leg.alight.value);
  EXPECT_EQ(j.hours, hours);
}

}  // namespace
}  // namespace senrok
