/*
 * Finds journeys with no, one or two changes by working on sets of lines and station ids instead
 * of comparing names. The constructor gives each distinct name an id, then builds the lines that
 * carry it, the lines that share a name with each line, and the name's stops in line order.
 * fillPositions must run for a query before forEachOneChange or forEachTwoChange, which read the
 * line sets it stores and the positions it fills. forEachThroughLine looks up its two names itself
 * and needs no such call. With changes, a visitor ends the whole search by returning false.
 */
#include "search/indexed_finder.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace senrok {

IndexedFinder::IndexedFinder(const RailwayTables& tables)
    : tables_(tables), ids_(static_cast<size_t>(tables.lineCount)),
      neighbourLines_(static_cast<size_t>(tables.lineCount)) {
  size_t stations = 0;
  for (int L = 1; L <= tables.lineCount; ++L)
    stations += static_cast<size_t>(tables.line[L].stationCount);
  // A power of two, so that slotOf can wrap with a mask, and more slots than names, so that a
  // probe for an unknown name meets an empty one. For 5 stations, 11 is raised to 16.
  slots_.assign(std::bit_ceil(2 * stations + 1), StationId::none);
  firstMet_.reserve(stations);
  // The ids first, so that the tables by id are made at their size.
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) {
      StationId& slot = slots_[slotOf(line.station[p].stationName)];
      if (slot == StationId::none) {
        // Ids count up from 0 in the order the names are first met, so they serve as indexes into
        // the tables by id.
        slot = static_cast<StationId>(firstMet_.size());
        firstMet_.push_back({static_cast<int8_t>(L), static_cast<int8_t>(p)});
      }
      ids_[L - 1][p - 1] = slot;
    }
  }
  linesById_.resize(firstMet_.size());
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int p = 1; p <= tables.line[L].stationCount; ++p)
      linesById_[static_cast<size_t>(at(L, p))].add(L);
  }
  for (int L = 1; L <= tables.lineCount; ++L) {
    // A line becomes its own neighbour too, since the set of each of its names contains it.
    for (int p = 1; p <= tables.line[L].stationCount; ++p)
      neighbourLines_[L - 1] |= linesOf(at(L, p));
  }
  // Each name's stops, counted first so that the table is made in place.
  lastOfSame_.resize(static_cast<size_t>(tables.lineCount));
  firstStop_.assign(linesById_.size() + 1, 0);
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int p = tables.line[L].stationCount; p >= 1; --p) {
      int last = 0;
      // Searched from the end, so the first match is the name's last position; q = p matches at
      // the latest. With the names A, B, A, position 1 gets 3.
      for (int q = tables.line[L].stationCount; q >= p && last == 0; --q) {
        if (at(L, q) == at(L, p)) last = q;
      }
      lastOfSame_[L - 1][p - 1] = static_cast<int8_t>(last);
      // Counted at the last position only, so a line adds one stop to a name however often it
      // carries it. The count goes one place up, so that the sums below become start offsets:
      // counts of 2, 1 and 3 give 0, 2, 3, 6.
      if (last == p) ++firstStop_[static_cast<size_t>(at(L, p)) + 1];
    }
  }
  for (size_t id = 1; id < firstStop_.size(); ++id) firstStop_[id] += firstStop_[id - 1];
  stops_.resize(firstStop_.back());
  // The place to write each name's next stop, kept apart because firstStop_ must go on holding the
  // starts. Lines are taken in increasing order, which leaves each name's stops sorted by line, as
  // stopOn and the walks over stops need.
  std::vector<uint32_t> next(firstStop_.begin(), firstStop_.end() - 1);
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int p = 1; p <= tables.line[L].stationCount; ++p) {
      int last = lastPositionOfNameAt(L, p);
      if (last != p) continue;
      int8_t count = 0;
      // Here p is the name's last position, so counting up to it covers the whole line.
      for (int q = 1; q <= p; ++q) count = static_cast<int8_t>(count + (at(L, q) == at(L, p)));
      Stop stop{static_cast<int8_t>(L), static_cast<int8_t>(last), count};
      stops_[next[static_cast<size_t>(at(L, p))]++] = stop;
    }
  }
}

// Probes slot after slot and returns the one that holds the name or the empty one where it would
// go, so the constructor can insert with it as well as look up.
size_t IndexedFinder::slotOf(std::string_view name) const {
  size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::string_view>{}(name)&mask;
  while (slots_[slot] != StationId::none && nameOf(slots_[slot]) != name) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

// The id none is not an index, so it has to be caught before linesById_ is read.
const LineSet& IndexedFinder::linesOf(StationId id) const {
  return id == StationId::none ? noLines_ : linesById_[static_cast<size_t>(id)];
}

// The line must carry the name, or the search lands on a later line's stop or the end of the list.
// forEachTwoChange meets this by taking its lines from the sets of both names.
const IndexedFinder::Stop& IndexedFinder::stopOn(int line, StationId id) const {
  const Stop* stop = std::lower_bound(stopsBegin(id), stopsEnd(id), line,
                                      [](const Stop& s, int l) { return s.line < l; });
  return *stop;
}

void IndexedFinder::forEachThroughLine(const Text& departure, const Text& arrival,
                                       FunctionRef<void(Leg)> visit) {
  StationId dep = idOf(departure), arr = idOf(arrival);
  if (dep == StationId::none || arr == StationId::none) return;
  // Both stop lists in line order, side by side.
  const Stop* a = stopsBegin(dep);
  const Stop* b = stopsBegin(arr);
  const Stop* aEnd = stopsEnd(dep);
  const Stop* bEnd = stopsEnd(arr);
  while (a != aEnd && b != bEnd) {
    if (a->line < b->line) {
      ++a;
    } else if (b->line < a->line) {
      ++b;
    } else {
      // A name has one stop for each line, so a line that carries both names is visited once, with
      // the last position of each.
      visit(Leg{{a->line}, {a->last}, {b->last}});
      ++a, ++b;
    }
  }
}

void IndexedFinder::fillPositions(const Text& departure, const Text& arrival,
                                  QueryPositions& positions) {
  departure_ = idOf(departure);
  arrival_ = idOf(arrival);
  departureLines_ = linesOf(departure_);
  arrivalLines_ = linesOf(arrival_);
  // Clears what an earlier query left; a line without the name keeps the initial value.
  positions = QueryPositions{};
  if (departure_ != StationId::none) {
    for (const Stop* s = stopsBegin(departure_); s != stopsEnd(departure_); ++s) {
      positions.departure[s->line] = s->last;
    }
  }
  if (arrival_ != StationId::none) {
    for (const Stop* s = stopsBegin(arrival_); s != stopsEnd(arrival_); ++s) {
      positions.arrival[s->line] = s->last;
    }
  }
}

void IndexedFinder::forEachOneChange(const Text&, const Text&, const QueryPositions& positions,
                                     FunctionRef<bool(Leg, Leg)> visit) {
  departureLines_.forEach([&](int k) {
    // Only second lines that share a name with k can give a change.
    LineSet seconds = arrivalLines_ & neighbourLines_[k - 1];
    if (seconds.empty()) return true;
    const int stations = tables_.line[k].stationCount;
    // The second lines come in increasing order, so the stop of each name
    // of k on the next of them lies at or after its stop on the last.
    std::array<const Stop*, kMaxStations> nextStop;
    for (int i = 1; i <= stations; ++i) nextStop[static_cast<size_t>(i - 1)] = stopsBegin(at(k, i));
    return seconds.forEach([&](int m) {
      if (m == k) return true;
      // A name that k carries twice is met at both positions and gives the same legs each time:
      // twice on k and twice on m makes four visits.
      for (int i = 1; i <= stations; ++i) {
        StationId t = at(k, i);
        // The test for m also bounds the walk below, which relies on the name having a stop on m.
        if (t == departure_ || t == arrival_ || !linesOf(t).has(m)) continue;
        const Stop*& stop = nextStop[static_cast<size_t>(i - 1)];
        while (stop->line < m) ++stop;
        const Stop& change = *stop;
        Leg first{{k}, {positions.departure[k]}, {lastPositionOfNameAt(k, i)}};
        Leg second{{m}, {change.last}, {positions.arrival[m]}};
        // One journey for every position of the name on the second line.
        for (int j = 0; j < change.count; ++j) {
          if (!visit(first, second)) return false;
        }
      }
      return true;
    });
  });
}

void IndexedFinder::forEachTwoChange(const QueryPositions& positions,
                                     FunctionRef<bool(Leg, Leg, Leg)> visit) {
  // A middle line shares a name with a first and with a third line, so it
  // is a neighbour of both; stations in parts of the network that no line
  // joins are told apart here without looking at a station.
  LineSet nearArrival;
  arrivalLines_.forEach([&](int j) {
    nearArrival |= neighbourLines_[j - 1];
    return true;
  });
  LineSet nearDeparture;
  departureLines_.forEach([&](int i) {
    nearDeparture |= neighbourLines_[i - 1];
    return true;
  });
  if (!nearDeparture.intersects(nearArrival)) return;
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
    if (!neighbourLines_[i - 1].intersects(nearArrival)) return true;
    LineSet reachFromFirst;
    for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
      if (c != positions.departure[i]) reachFromFirst |= linesOf(at(i, c));
    }
    return arrivalLines_.forEach([&](int j) {
      const LineSet& thirdReach = reachFromThird[static_cast<size_t>(j - 1)];
      // A middle line must be within reach of both ends, so a pair of lines without one is dropped
      // before the loops over c and d.
      if (j == i || !reachFromFirst.intersects(thirdReach)) return true;
      for (int c = 1; c <= tables_.line[i].stationCount; ++c) {
        if (c == positions.departure[i]) continue;
        StationId first = at(i, c);
        const LineSet& firstLines = linesOf(first);
        // None of the lines through this name carries a change name of j, so the loop over d would
        // find nothing.
        if (!firstLines.intersects(thirdReach)) continue;
        for (int d = 1; d <= tables_.line[j].stationCount; ++d) {
          if (d == positions.arrival[j]) continue;
          StationId second = at(j, d);
          // Each line that carries both change names can be the middle ride. It uses their last
          // positions on that line, while the outer rides use c and d themselves.
          bool go = (firstLines & linesOf(second)).forEach([&](int L) {
            return visit(Leg{{i}, {positions.departure[i]}, {c}},
                         Leg{{L}, {stopOn(L, first).last}, {stopOn(L, second).last}},
                         Leg{{j}, {d}, {positions.arrival[j]}});
          });
          // Hands the visitor's false on through both outer loops over lines, which ends the
          // search.
          if (!go) return false;
        }
      }
      return true;
    });
  });
}

}  // namespace senrok
