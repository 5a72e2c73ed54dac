/*
 * Searches the railway tables by comparing station names in nested loops, with no index.
 * fillPositions turns the two asked names into one position per line, and the change searches and
 * cost estimates read those positions, so it must run first for the same names and tables; the
 * through search compares names itself. Lines and stations count from 1, which leaves 0 free to
 * mean that a line lacks the name. The work functions estimate the loops from station counts
 * without running them.
 */
#include "support/literal_finder.h"

#include <algorithm>

namespace senrok {

int stationPosition(const Line& line, const Text& name) {
  int position = 0;
  for (int p = 1; p <= line.stationCount; ++p) {
    // No early exit, so the last match wins: a name at 2 and 5 gives 5. The position scans below
    // keep the same rule.
    if (line.station[p].stationName == name) position = p;
  }
  return position;
}

void LiteralFinder::forEachThroughLine(const Text& departure, const Text& arrival,
                                       FunctionRef<void(Leg)> visit) {
  for (int L = 1; L <= tables_.lineCount; ++L) {
    const Line& line = tables_.line[L];
    int from = 0, to = 0;
    for (int p = 1; p <= line.stationCount; ++p) {
      if (line.station[p].stationName == departure) from = p;
      if (line.station[p].stationName == arrival) to = p;
    }
    // Visited in either direction: from 5 to 2 counts as much as from 2 to 5.
    if (from != 0 && to != 0) visit(Leg{{L}, {from}, {to}});
  }
}

void LiteralFinder::fillPositions(const Text& departure, const Text& arrival,
                                  QueryPositions& positions) {
  // Clears what an earlier query left behind; entries beyond lineCount stay untouched.
  for (int L = 1; L <= tables_.lineCount; ++L) {
    positions.departure[L] = 0;
    positions.arrival[L] = 0;
  }
  for (int L = 1; L <= tables_.lineCount; ++L) {
    const Line& line = tables_.line[L];
    for (int s = 1; s <= line.stationCount; ++s) {
      if (line.station[s].stationName == departure)
        positions.departure[L] = static_cast<int16_t>(s);
      if (line.station[s].stationName == arrival) positions.arrival[L] = static_cast<int16_t>(s);
    }
  }
}

void LiteralFinder::forEachOneChange(const Text& departure, const Text& arrival,
                                     const QueryPositions& positions,
                                     FunctionRef<bool(Leg, Leg)> visit) {
  for (int k = 1; k <= tables_.lineCount; ++k) {
    if (positions.departure[k] == 0) continue;
    for (int m = 1; m <= tables_.lineCount; ++m) {
      if (positions.arrival[m] == 0 || m == k) continue;
      const Line& first = tables_.line[k];
      const Line& second = tables_.line[m];
      for (int i = 1; i <= first.stationCount; ++i) {
        for (int j = 1; j <= second.stationCount; ++j) {
          const Text& t = first.station[i].stationName;
          if (t != second.station[j].stationName) continue;
          if (t == departure || t == arrival) continue;
          // The loops meet every pair of equal names, but the legs use last positions. A name at 2
          // and 5 on the first line and at 3 on the second is visited twice, both times changing
          // at 5 and 3.
          Leg toChange{{k}, {positions.departure[k]}, {stationPosition(first, t)}};
          Leg fromChange{{m}, {stationPosition(second, t)}, {positions.arrival[m]}};
          if (!visit(toChange, fromChange)) return;
        }
      }
    }
  }
}

void LiteralFinder::forEachTwoChange(const QueryPositions& positions,
                                     FunctionRef<bool(Leg, Leg, Leg)> visit) {
  for (int i = 1; i <= tables_.lineCount; ++i) {
    if (positions.departure[i] == 0) continue;
    for (int j = 1; j <= tables_.lineCount; ++j) {
      if (positions.arrival[j] == 0 || j == i) continue;
      for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
        // Excluded by position, not by name as in the one-change search, so a second occurrence of
        // the departure name still counts as a change.
        if (c == positions.departure[i]) continue;
        for (int d = 1; d <= tables_.line[j].stationCount; ++d) {
          if (d == positions.arrival[j]) continue;
          // The middle line may be i or j itself, and x equals y when both changes have the same
          // name.
          for (int L = 1; L <= tables_.lineCount; ++L) {
            const Line& middle = tables_.line[L];
            int x = 0, y = 0;
            for (int s = 1; s <= middle.stationCount; ++s) {
              if (middle.station[s].stationName == tables_.line[i].station[c].stationName) x = s;
              if (middle.station[s].stationName == tables_.line[j].station[d].stationName) y = s;
            }
            if (x == 0 || y == 0) continue;
            if (!visit(Leg{{i}, {positions.departure[i]}, {c}}, Leg{{L}, {x}, {y}},
                       Leg{{j}, {d}, {positions.arrival[j]}})) {
              return;
            }
          }
        }
      }
    }
  }
}

namespace {

constexpr double kBytesPerComparison = 64;

double comparisonWeight(const RailwayTables& tables) {
  size_t longest = 0;
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int s = 1; s <= tables.line[L].stationCount; ++s) {
      longest = std::max(longest, tables.line[L].station[s].stationName.size());
    }
  }
  // A longest name of 16 bytes gives 1.25, one of 128 bytes gives 3.
  return 1 + static_cast<double>(longest) / kBytesPerComparison;
}

// The sum over first lines i with the departure and last lines j != i with
// the arrival of both lines' station counts multiplied.
double pairsOfStations(const RailwayTables& tables, const QueryPositions& work) {
  double withDeparture = 0, withArrival = 0, onBoth = 0;
  for (int L = 1; L <= tables.lineCount; ++L) {
    double stations = tables.line[L].stationCount;
    if (work.departure[L] != 0) withDeparture += stations;
    if (work.arrival[L] != 0) withArrival += stations;
    if (work.departure[L] != 0 && work.arrival[L] != 0) onBoth += stations * stations;
  }
  // Taking off the squares removes the pairs with i equal to j. With 4 stations on a departure
  // line, 5 on an arrival line and 3 on a line with both, 7 * 8 - 9 = 47, which is 4 * 3 + 4 * 5 +
  // 3 * 5.
  return withDeparture * withArrival - onBoth;
}

}  // namespace

double literalOneChangeWork(const RailwayTables& tables, const QueryPositions& work) {
  return pairsOfStations(tables, work) * comparisonWeight(tables);
}

double literalTwoChangeWork(const RailwayTables& tables, const QueryPositions& work) {
  double allStations = 0;
  for (int L = 1; L <= tables.lineCount; ++L) allStations += tables.line[L].stationCount;
  // Each pair scans the stations of every line as a possible middle, with two comparisons per
  // station.
  return pairsOfStations(tables, work) * 2 * allStations * comparisonWeight(tables);
}

}  // namespace senrok
