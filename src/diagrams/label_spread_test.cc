/*
 * Runs spreadLabels over a table of cases and compares each position with the expected one, in the
 * order of the input.
 */
#include "diagrams/label_spread.h"

#include <gtest/gtest.h>

namespace senrok::diagrams {
namespace {

TEST(LabelSpreadTest, CrowdsMoveApartAroundWhereTheyWantedToBe) {
  struct Case {
    const char* what;
    std::vector<double> wanted;
    double gap, low, high;
    std::vector<double> placed;
  };
  // In the merging case the pairs centre at 11 and 30.5 and would start at 6 and 25.5; 6 + 20
  // passes 25.5, so all four centre on 83 / 4 = 20.75 and start at 5.75.
  const Case cases[] = {
      {"room enough", {0, 20, 50}, 10, 0, 100, {0, 20, 50}},
      {"a crowd centred", {40, 40, 40}, 10, 0, 100, {30, 40, 50}},
      {"crowds that meet merge", {10, 12, 30, 31}, 10, 0, 100, {5.75, 15.75, 25.75, 35.75}},
      {"held inside the bounds", {0, 1, 99, 100}, 10, 0, 100, {0, 10, 90, 100}},
      {"any order in, the same order out", {50, 10, 51}, 10, 0, 100, {45.5, 10, 55.5}},
      {"more than fit share the span", {5, 5, 5, 5, 5}, 40, 0, 100, {0, 25, 50, 75, 100}},
  };
  for (const Case& c : cases) {
    std::vector<double> got = spreadLabels(c.wanted, c.gap, c.low, c.high);
    ASSERT_EQ(got.size(), c.placed.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.placed[i], 1e-9) << c.what << " " << i;
  }
}

}  // namespace
}  // namespace senrok::diagrams
