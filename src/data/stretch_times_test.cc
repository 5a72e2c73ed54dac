#include "data/stretch_times.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "data/stretch.h"
#include "support/network.h"
#include "support/network_generator.h"

namespace senrok {
namespace {

// Every stretch of every line, both ways, against the walk of stretchHours:
// the generated lines have marks side by side, repeated and falling
// kilometres, and full lines of 30 stations.
void expectSameHours(const RailwayTables& tables, const std::string& where) {
  StretchTimes times(tables);
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int a = 1; a <= line.stationCount; ++a) {
      for (int b = 1; b <= line.stationCount; ++b) {
        ASSERT_EQ(std::bit_cast<uint32_t>(times.hours(L, a, b)),
                  std::bit_cast<uint32_t>(stretchHours(line, a, b)))
            << where << " line " << L << " " << a << "-" << b;
      }
    }
  }
}

TEST(StretchTimesTest, GivesTheHoursOfTheWalkToTheBit) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    expectSameHours(*loadNetwork(randomNetwork(seed).routeData), "seed " + std::to_string(seed));
    if (HasFatalFailure()) return;
  }
  expectSameHours(*loadNetwork(worstCaseNetwork().routeData), "worst case");
  expectSameHours(*loadNetwork(sharedCitiesNetwork().routeData), "shared cities");
  // Two marks side by side: the section after the first is the one the
  // two share, not the second's whole mask.
  expectSameHours(*loadNetwork("線\nT\n5\n7\nA,,0\nB,*,10\nC,*,25\nD,,40\nE\n10,20,40\nEOF\n"), "marks");
}

}  // namespace
}  // namespace senrok
