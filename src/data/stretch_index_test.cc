#include "data/stretch_index.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "data/stretch.h"
#include "support/network.h"
#include "support/network_generator.h"

namespace senrok {
namespace {

TrainSlots slotsOfTheWalk(const Line& line, int a, int b) {
  TrainSlots slots = 0;
  forEachTrainSlotOverStretch(line, a, b, [&](int k) { slots |= TrainSlots{1} << (k - 1); });
  return slots;
}

// Every stretch of every line, both ways, against the walks of the line
// itself: the generated lines have marks side by side, repeated and
// falling kilometres, trains over any sections, and full lines of 30
// stations.
void expectSameAsTheWalks(const RailwayTables& tables, const std::string& where) {
  StretchIndex index(tables);
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int a = 1; a <= line.stationCount; ++a) {
      for (int b = 1; b <= line.stationCount; ++b) {
        ASSERT_EQ(std::bit_cast<uint32_t>(index.hours(L, a, b)),
                  std::bit_cast<uint32_t>(stretchHours(line, a, b)))
            << where << " line " << L << " " << a << "-" << b;
        ASSERT_EQ(std::bit_cast<uint32_t>(index.km(L, a, b)),
                  std::bit_cast<uint32_t>(stretchKm(line, a, b)))
            << where << " line " << L << " " << a << "-" << b;
        ASSERT_EQ(index.trainSlots(L, a, b), slotsOfTheWalk(line, a, b))
            << where << " line " << L << " " << a << "-" << b;
      }
    }
  }
}

TEST(StretchIndexTest, GivesWhatTheWalksOfTheLineGiveToTheBit) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    expectSameAsTheWalks(*loadNetwork(randomNetwork(seed).routeData),
                         "seed " + std::to_string(seed));
    if (HasFatalFailure()) return;
  }
  expectSameAsTheWalks(*loadNetwork(worstCaseNetwork().routeData), "worst case");
  expectSameAsTheWalks(*loadNetwork(sharedCitiesNetwork().routeData), "shared cities");
  // Two marks side by side: the section after the first is the one the
  // two share, not the second's whole mask.
  expectSameAsTheWalks(*loadNetwork("線\nT\n5\n7\nA,,0\nB,*,10\nC,*,25\nD,,40\nE\n10,20,40\nEOF\n"),
                       "marks");
}

}  // namespace
}  // namespace senrok
