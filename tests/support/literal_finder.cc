#include "support/literal_finder.h"

#include <algorithm>

#include "search/stretch.h"

namespace senrok {

void LiteralFinder::forEachThroughLine(const Text& departure, const Text& arrival,
                                       FunctionRef<void(int, int, int)> visit) {
  for (int L = 1; L <= tables_.lineCount; ++L) {
    const Line& line = tables_.line[L];
    int from = 0, to = 0;
    for (int p = 1; p <= line.stationCount; ++p) {
      if (line.station[p].stationName == departure) from = p;
      if (line.station[p].stationName == arrival) to = p;
    }
    if (from != 0 && to != 0) visit(L, from, to);
  }
}

void LiteralFinder::fillPositions(const Text& departure, const Text& arrival, SearchWork& work) {
  for (int L = 1; L <= tables_.lineCount; ++L) {
    work.departurePos[L] = 0;
    work.arrivalPos[L] = 0;
  }
  for (int L = 1; L <= tables_.lineCount; ++L) {
    const Line& line = tables_.line[L];
    for (int s = 1; s <= line.stationCount; ++s) {
      if (line.station[s].stationName == departure) work.departurePos[L] = static_cast<int16_t>(s);
      if (line.station[s].stationName == arrival) work.arrivalPos[L] = static_cast<int16_t>(s);
    }
  }
}

void LiteralFinder::forEachOneChange(const Text& departure, const Text& arrival,
                                     const SearchWork& work,
                                     FunctionRef<bool(int, int, int, int)> visit) {
  for (int k = 1; k <= tables_.lineCount; ++k) {
    if (work.departurePos[k] == 0) continue;
    for (int m = 1; m <= tables_.lineCount; ++m) {
      if (work.arrivalPos[m] == 0 || m == k) continue;
      const Line& first = tables_.line[k];
      const Line& second = tables_.line[m];
      for (int i = 1; i <= first.stationCount; ++i) {
        for (int j = 1; j <= second.stationCount; ++j) {
          const Text& t = first.station[i].stationName;
          if (t != second.station[j].stationName) continue;
          if (t == departure || t == arrival) continue;
          if (!visit(k, m, stationPosition(first, t), stationPosition(second, t))) return;
        }
      }
    }
  }
}

void LiteralFinder::forEachTwoChange(const SearchWork& work,
                                     FunctionRef<bool(int, int, int, int, int, int, int)> visit) {
  for (int i = 1; i <= tables_.lineCount; ++i) {
    if (work.departurePos[i] == 0) continue;
    for (int j = 1; j <= tables_.lineCount; ++j) {
      if (work.arrivalPos[j] == 0 || j == i) continue;
      for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
        if (c == work.departurePos[i]) continue;
        for (int d = 1; d <= tables_.line[j].stationCount; ++d) {
          if (d == work.arrivalPos[j]) continue;
          for (int L = 1; L <= tables_.lineCount; ++L) {
            const Line& middle = tables_.line[L];
            int x = 0, y = 0;
            for (int s = 1; s <= middle.stationCount; ++s) {
              if (middle.station[s].stationName == tables_.line[i].station[c].stationName) x = s;
              if (middle.station[s].stationName == tables_.line[j].station[d].stationName) y = s;
            }
            if (x != 0 && y != 0 && !visit(i, c, L, x, y, j, d)) return;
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
  return 1 + static_cast<double>(longest) / kBytesPerComparison;
}

// The sum over first lines i with the departure and last lines j != i with
// the arrival of both lines' station counts multiplied.
double pairsOfStations(const RailwayTables& tables, const SearchWork& work) {
  double withDeparture = 0, withArrival = 0, onBoth = 0;
  for (int L = 1; L <= tables.lineCount; ++L) {
    double stations = tables.line[L].stationCount;
    if (work.departurePos[L] != 0) withDeparture += stations;
    if (work.arrivalPos[L] != 0) withArrival += stations;
    if (work.departurePos[L] != 0 && work.arrivalPos[L] != 0) onBoth += stations * stations;
  }
  return withDeparture * withArrival - onBoth;
}

}  // namespace

double literalOneChangeWork(const RailwayTables& tables, const SearchWork& work) {
  return pairsOfStations(tables, work) * comparisonWeight(tables);
}

double literalTwoChangeWork(const RailwayTables& tables, const SearchWork& work) {
  double allStations = 0;
  for (int L = 1; L <= tables.lineCount; ++L) allStations += tables.line[L].stationCount;
  return pairsOfStations(tables, work) * 2 * allStations * comparisonWeight(tables);
}

}  // namespace senrok
