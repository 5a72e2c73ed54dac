/*
 * Checks sectionsOf on lines parsed from a small network text and runsOf on sections written out
 * by hand, comparing tuples and pairs because Section and SectionRun define no equality.
 */
#include "diagrams/line_sections.h"

#include <gtest/gtest.h>

#include "support/network.h"

namespace senrok::diagrams {
namespace {

std::vector<std::tuple<int, int, int>> sectionList(const Line& line) {
  std::vector<std::tuple<int, int, int>> out;
  for (const Section& s : sectionsOf(line)) out.emplace_back(s.number, s.first, s.last);
  return out;
}

TEST(LineSectionsTest, SectionsRunBetweenMarkedStations) {
  auto tables = loadNetwork(
      "並線\nA\n5\n1\n一,,0\n二,*,1\n三,,2\n四,*,3\n五,,4\nE\n10,20,30\n"
      // Marked at both ends: a section of the first station alone, another
      // of the last.
      "端線\nA\n5\n1\n一,*,0\n二,,1\n三,*,2\nE\n10,20,30\n"
      "単線\nA\n5\n1\n一,,0\n二,,1\nE\n10\n"
      "EOF\n");
  using V = std::vector<std::tuple<int, int, int>>;
  // The marks at stations 2 and 4 each end one section and start the next, which gives stations
  // 1-2, 2-4 and 4-5.
  EXPECT_EQ(sectionList(tables->line[1]), (V{{1, 1, 2}, {2, 2, 4}, {3, 4, 5}}));
  EXPECT_EQ(sectionList(tables->line[2]), (V{{1, 1, 1}, {2, 1, 3}, {3, 3, 3}}));
  EXPECT_EQ(sectionList(tables->line[3]), (V{{1, 1, 2}}));
}

TEST(LineSectionsTest, RunsOfAMaskOverTheLinesSections) {
  std::vector<Section> three = {{1, 1, 2}, {2, 2, 4}, {3, 4, 5}};
  struct Case {
    int mask;
    std::vector<std::pair<int, int>> runs;
  };
  // Mask 10 holds bits 1 and 3, but there is no section 4, so only section 2 remains; -1 gives the
  // same single run as 7.
  const Case cases[] = {
      {7, {{1, 3}}},         {1, {{1, 1}}},  {6, {{2, 3}}},
      {5, {{1, 1}, {3, 3}}}, {0, {}},        {8 | 16, {}},  // sections the line does not have
      {2 | 8, {{2, 2}}},     {-1, {{1, 3}}},                // every bit
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> got;
    for (SectionRun r : runsOf(c.mask, three)) got.emplace_back(r.from, r.to);
    EXPECT_EQ(got, c.runs) << "mask " << c.mask;
  }
}

}  // namespace
}  // namespace senrok::diagrams
