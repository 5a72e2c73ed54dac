#include "search/indexed_finder.h"

namespace senrok {

IndexedFinder::IndexedFinder(const RailwayTables& tables)
    : tables_(tables), ids_(static_cast<size_t>(tables.lineCount)),
      neighbourLines_(static_cast<size_t>(tables.lineCount)) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) {
      auto [it, added] = idByName_.try_emplace(line.station[p].stationName,
                                               static_cast<StationId>(linesById_.size()));
      if (added) linesById_.emplace_back();
      ids_[L - 1][p - 1] = it->second;
      linesById_[static_cast<size_t>(it->second)].add(L);
    }
  }
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int p = 1; p <= tables.line[L].stationCount; ++p) neighbourLines_[L - 1] |= linesOf(at(L, p));
  }
}

StationId IndexedFinder::idOf(const Text& name) const {
  auto it = idByName_.find(std::string_view(name));
  return it == idByName_.end() ? StationId::none : it->second;
}

const LineSet& IndexedFinder::linesOf(StationId id) const {
  return id == StationId::none ? noLines_ : linesById_[static_cast<size_t>(id)];
}

int IndexedFinder::lastPosition(int line, StationId id) const {
  for (int p = tables_.line[line].stationCount; p >= 1; --p) {
    if (at(line, p) == id) return p;
  }
  return 0;
}

void IndexedFinder::forEachThroughLine(const Text& departure, const Text& arrival,
                                       FunctionRef<void(const Leg&)> visit) {
  StationId dep = idOf(departure), arr = idOf(arrival);
  (linesOf(dep) & linesOf(arr)).forEach([&](int L) {
    visit(Leg{{L}, {lastPosition(L, dep)}, {lastPosition(L, arr)}});
    return true;
  });
}

void IndexedFinder::fillPositions(const Text& departure, const Text& arrival,
                                  QueryPositions& positions) {
  departure_ = idOf(departure);
  arrival_ = idOf(arrival);
  departureLines_ = linesOf(departure_);
  arrivalLines_ = linesOf(arrival_);
  for (int L = 1; L <= tables_.lineCount; ++L) {
    positions.departure[L] = 0;
    positions.arrival[L] = 0;
  }
  departureLines_.forEach([&](int L) {
    positions.departure[L] = static_cast<int16_t>(lastPosition(L, departure_));
    return true;
  });
  arrivalLines_.forEach([&](int L) {
    positions.arrival[L] = static_cast<int16_t>(lastPosition(L, arrival_));
    return true;
  });
}

void IndexedFinder::forEachOneChange(const Text&, const Text&, const QueryPositions& positions,
                                     FunctionRef<bool(const Leg&, const Leg&)> visit) {
  departureLines_.forEach([&](int k) {
    return arrivalLines_.forEach([&](int m) {
      if (m == k || !neighbourLines_[k - 1].has(m)) return true;
      for (int i = 1; i <= tables_.line[k].stationCount; ++i) {
        StationId t = at(k, i);
        if (t == departure_ || t == arrival_ || !linesOf(t).has(m)) continue;
        Leg first{{k}, {positions.departure[k]}, {lastPosition(k, t)}};
        Leg second{{m}, {lastPosition(m, t)}, {positions.arrival[m]}};
        // One journey for every position of the name on the second line.
        for (int j = 1; j <= tables_.line[m].stationCount; ++j) {
          if (at(m, j) == t && !visit(first, second)) return false;
        }
      }
      return true;
    });
  });
}

void IndexedFinder::forEachTwoChange(const QueryPositions& positions,
                                     FunctionRef<bool(const Leg&, const Leg&, const Leg&)> visit) {
  // For each third line, the lines that carry any of its change names.
  std::array<LineSet, kMaxLines> reachFromThird;
  arrivalLines_.forEach([&](int j) {
    LineSet reach;
    for (int d = 1; d <= tables_.line[j].stationCount; ++d) {
      if (d != positions.arrival[j]) reach |= linesOf(at(j, d));
    }
    reachFromThird[static_cast<size_t>(j - 1)] = reach;
    return true;
  });
  departureLines_.forEach([&](int i) {
    LineSet reachFromFirst;
    for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
      if (c != positions.departure[i]) reachFromFirst |= linesOf(at(i, c));
    }
    return arrivalLines_.forEach([&](int j) {
      const LineSet& thirdReach = reachFromThird[static_cast<size_t>(j - 1)];
      if (j == i || !reachFromFirst.intersects(thirdReach)) return true;
      for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
        if (c == positions.departure[i]) continue;
        StationId first = at(i, c);
        const LineSet& firstLines = linesOf(first);
        if (!firstLines.intersects(thirdReach)) continue;
        for (int d = 1; d <= tables_.line[j].stationCount; ++d) {
          if (d == positions.arrival[j]) continue;
          StationId second = at(j, d);
          bool go = (firstLines & linesOf(second)).forEach([&](int L) {
            return visit(Leg{{i}, {positions.departure[i]}, {c}},
                         Leg{{L}, {lastPosition(L, first)}, {lastPosition(L, second)}},
                         Leg{{j}, {d}, {positions.arrival[j]}});
          });
          if (!go) return false;
        }
      }
      return true;
    });
  });
}

}  // namespace senrok
