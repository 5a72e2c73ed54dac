// The fewest-changes search against every journey there is, on many small
// generated networks: the same fewest changes, and of the journeys with
// that many the same least time and least distance, to the bit.
#include <gtest/gtest.h>

#include <limits>

#include "data/stretch.h"
#include "data/stretch_index.h"
#include "search/fewest_changes.h"
#include "support/answer.h"
#include "support/network.h"
#include "support/network_generator.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// The position of a name on a line: its last.
int positionOf(const Line& line, const Text& name) {
  int at = 0;
  for (int p = 1; p <= line.stationCount; ++p) {
    if (line.station[p].stationName == name) at = p;
  }
  return at;
}

// Of every journey with a given number of legs: the least (hours, km) and
// the least (km, hours), each compared as a pair.
struct Least {
  bool found = false;
  std::pair<float, float> byTime{std::numeric_limits<float>::infinity(), 0.0f};
  std::pair<float, float> byDistance{std::numeric_limits<float>::infinity(), 0.0f};
};

// Every journey of `legs` more legs from `name`, reached with `hours` and
// `km` on line `from`: a ride on another line that carries the name, to any
// other name of it, at the names' last positions; summed leg by leg from
// the tables themselves.
void everyJourney(const RailwayTables& t, const Text& name, int from, int legs, float hours,
                  float km, const Text& arrival, Least& least) {
  for (int L = 1; L <= t.lineCount; ++L) {
    const Line& line = t.line[L];
    int p = L == from ? 0 : positionOf(line, name);
    if (p == 0) continue;
    for (int q = 1; q <= line.stationCount; ++q) {
      const Text& next = line.station[q].stationName;
      if (q == p || positionOf(line, next) != q) continue;
      float h = hours + stretchHours(line, p, q), k = km + stretchKm(line, p, q);
      if (legs > 1) {
        everyJourney(t, next, L, legs - 1, h, k, arrival, least);
      } else if (next == arrival) {
        least.found = true;
        least.byTime = std::min(least.byTime, {h, k});
        least.byDistance = std::min(least.byDistance, {k, h});
      }
    }
  }
}

// The same rules for a journey found: it runs from the departure to the
// arrival, and its totals are its legs summed.
void expectAJourneyOf(const RailwayTables& t, const Journey& j, const Text& departure,
                      const Text& arrival, int changes) {
  ASSERT_EQ(j.legCount, changes + 1);
  float hours = 0, km = 0;
  Text at = departure;
  int previous = 0;
  for (const Leg& leg : j) {
    const Line& line = t.line[leg.line.value];
    EXPECT_NE(leg.line.value, previous);
    EXPECT_EQ(leg.board.value, positionOf(line, at));
    at = line.station[leg.alight.value].stationName;
    EXPECT_EQ(leg.alight.value, positionOf(line, at));
    hours = hours + stretchHours(line, leg.board.value, leg.alight.value);
    km = km + stretchKm(line, leg.board.value, leg.alight.value);
    previous = leg.line.value;
  }
  EXPECT_EQ(at, arrival);
  EXPECT_EQ(j.hours, hours);
  EXPECT_EQ(j.km, km);
}

TEST(FewestChangesPropertyTest, TheSearchAgreesWithEveryJourneyThereIs) {
  int byChanges[kMaxChanges + 2] = {};  // pairs by fewest changes; the last none
  int twoPatterns = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    GeneratedNetwork net = sparseNetwork(seed);
    auto t = loadNetwork(net.routeData);
    StretchIndex stretches(*t);
    FewestChangesSearch search(*t, stretches);
    std::mt19937 rng(seed);
    for (int q = 0; q < 30; ++q) {
      const Text from = sj(net.queryNames[rng() % net.queryNames.size()]);
      const Text to = sj(net.queryNames[rng() % net.queryNames.size()]);
      if (from == to) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + sjisToUtf8(from) + " " + sjisToUtf8(to));
      Least least;
      int changes = 0;
      for (; changes <= kMaxChanges && !least.found; ++changes) {
        everyJourney(*t, from, 0, changes + 1, 0.0f, 0.0f, to, least);
      }
      --changes;
      std::optional<FewestChanges> found = search.find(from, to, kMaxChanges);
      ASSERT_EQ(found.has_value(), least.found);
      ++byChanges[least.found ? changes : kMaxChanges + 1];
      // Within two changes the answers as ever find something, and beyond
      // them nothing.
      bool nothingWithinTwo =
          ask(*t, sjisToUtf8(from), sjisToUtf8(to)).destination.ends_with("\n見つからない\n\n");
      EXPECT_EQ(nothingWithinTwo, !least.found || changes >= 3);
      if (!found) continue;
      EXPECT_EQ(found->changes, changes);
      expectAJourneyOf(*t, found->fastest, from, to, changes);
      expectAJourneyOf(*t, found->shortest, from, to, changes);
      EXPECT_EQ(std::make_pair(found->fastest.hours, found->fastest.km), least.byTime);
      EXPECT_EQ(std::make_pair(found->shortest.km, found->shortest.hours), least.byDistance);
      EXPECT_EQ(found->oneJourney,
                least.byTime == std::make_pair(least.byDistance.second, least.byDistance.first));
      twoPatterns += !found->oneJourney;
      // A depth below the fewest changes finds nothing.
      if (changes > 0) {
        EXPECT_FALSE(search.find(from, to, changes - 1));
      }
      if (HasFatalFailure()) return;
    }
  }
  // The generated pairs reach every depth the search goes to, or this test
  // would show little.
  for (int k = 3; k <= kMaxChanges; ++k) EXPECT_GT(byChanges[k], 3) << k << " changes";
  EXPECT_GT(byChanges[kMaxChanges + 1], 20);
  EXPECT_GT(twoPatterns, 20);
}

}  // namespace
}  // namespace senrok
