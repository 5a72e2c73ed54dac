#include "search/fewest_changes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string_view>

namespace senrok {

FewestChangesSearch::FewestChangesSearch(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches) {
  size_t stations = 0;
  for (int L = 1; L <= tables.lineCount; ++L)
    stations += static_cast<size_t>(tables.line[L].stationCount);
  slots_.assign(std::bit_ceil(2 * stations + 2), -1);
  lineStart_.assign(static_cast<size_t>(tables.lineCount) + 1, 0);
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    std::array<int16_t, kMaxStations + 1> at{};
    for (int p = 1; p <= line.stationCount; ++p) {
      int16_t& slot = slots_[slotOf(line.station[p].stationName)];
      if (slot < 0) {
        slot = static_cast<int16_t>(firstMet_.size());
        firstMet_.push_back({static_cast<int8_t>(L), static_cast<int8_t>(p)});
      }
      at[static_cast<size_t>(p)] = slot;
    }
    auto end = at.begin() + line.stationCount + 1;
    for (int p = 1; p <= line.stationCount; ++p) {
      if (std::find(at.begin() + p + 1, end, at[static_cast<size_t>(p)]) != end) continue;
      lineNames_.push_back({at[static_cast<size_t>(p)], static_cast<int8_t>(p)});
    }
    lineStart_[static_cast<size_t>(L)] = static_cast<uint16_t>(lineNames_.size());
  }
  // The stops by name: counted, summed to where each name's stops begin,
  // then filled in line order.
  size_t nodes = firstMet_.size();
  stopStart_.assign(nodes + 1, 0);
  for (const NameAt& name : lineNames_) ++stopStart_[static_cast<size_t>(name.node) + 1];
  for (size_t n = 0; n < nodes; ++n) stopStart_[n + 1] += stopStart_[n];
  std::vector<uint16_t> filled(stopStart_.begin(), stopStart_.end() - 1);
  stops_.resize(lineNames_.size());
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (const NameAt& name : namesOn(L)) {
      stops_[filled[static_cast<size_t>(name.node)]++] = {static_cast<int8_t>(L), name.position};
    }
  }
  neighbours_.resize(static_cast<size_t>(tables.lineCount) + 1);
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (const NameAt& name : namesOn(L)) neighbours_[static_cast<size_t>(L)] |= linesOf(name.node);
  }
  changesLeft_.resize(static_cast<size_t>(tables.lineCount) + 1);
}

size_t FewestChangesSearch::slotOf(const Text& name) const {
  size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::string_view>()(name) & mask;
  while (slots_[slot] >= 0) {
    const Stop& first = firstMet_[static_cast<size_t>(slots_[slot])];
    if (tables_.line[first.line].station[first.position].stationName == name) break;
    slot = (slot + 1) & mask;
  }
  return slot;
}

LineSet FewestChangesSearch::linesOf(NodeId node) const {
  LineSet lines;
  for (const Stop& stop : stopsOf(node)) lines.add(stop.line);
  return lines;
}

int FewestChangesSearch::measureChanges(NodeId from, NodeId to, int maxChanges) {
  std::fill(changesLeft_.begin(), changesLeft_.end(), -1);
  const LineSet starts = linesOf(from);
  LineSet reached = linesOf(to), last = reached;
  for (int d = 0; d <= maxChanges && !last.empty(); ++d) {
    last.forEach([&](int L) {
      changesLeft_[static_cast<size_t>(L)] = static_cast<int8_t>(d);
      return true;
    });
    if (last.intersects(starts)) return d;
    LineSet next;
    last.forEach([&](int L) {
      next |= neighbours_[static_cast<size_t>(L)];
      return true;
    });
    last = next.without(reached);
    reached |= last;
  }
  return -1;
}

void FewestChangesSearch::offer(NodeId node, Label label) {
  int& head = head_[static_cast<size_t>(node)];
  for (int b = head; b >= 0; b = labels_[static_cast<size_t>(b)].next) {
    const Label& old = labels_[static_cast<size_t>(b)];
    if (old.hours <= label.hours && old.km <= label.km) return;
  }
  for (int* link = &head; *link >= 0;) {
    Label& old = labels_[static_cast<size_t>(*link)];
    if (label.hours <= old.hours && label.km <= old.km) {
      *link = old.next;
    } else {
      link = &old.next;
    }
  }
  label.next = head;
  head = static_cast<int>(labels_.size());
  labels_.push_back(label);
}

Journey FewestChangesSearch::journeyTo(int label, int rides) const {
  Journey journey;
  journey.legCount = rides;
  journey.hours = labels_[static_cast<size_t>(label)].hours;
  journey.km = labels_[static_cast<size_t>(label)].km;
  for (int n = rides; n >= 1; --n) {
    const Label& l = labels_[static_cast<size_t>(label)];
    journey.legs[static_cast<size_t>(n - 1)] = l.ride;
    label = l.from;
  }
  return journey;
}

std::optional<FewestChanges> FewestChangesSearch::find(const Text& departure, const Text& arrival,
                                                       int maxChanges) {
  NodeId from = nodeOf(departure), to = nodeOf(arrival);
  if (from < 0 || to < 0 || from == to) return std::nullopt;
  // The fewest changes, from line to line over the names they share: on a
  // shortest way no two lines in a row meet only at the name the way comes
  // by, or a line further on would meet the one before, so every such way
  // is a journey.
  const int changes = measureChanges(from, to, maxChanges);
  if (changes < 0) return std::nullopt;

  if (round_.empty()) {
    round_.assign(firstMet_.size(), -1);
    head_.assign(firstMet_.size(), -1);
  }
  for (NodeId n : touched_) {
    round_[static_cast<size_t>(n)] = -1;
    head_[static_cast<size_t>(n)] = -1;
  }
  touched_.assign({from});
  labels_.assign({Label{0.0f, 0.0f, -1, -1, Leg{}}});
  round_[static_cast<size_t>(from)] = 0;
  head_[static_cast<size_t>(from)] = 0;
  frontier_.assign({from});

  // Round r rides one more line from every name first reached in round r-1,
  // a line from which the arrival is as many changes away as are left. A
  // name reached in an earlier round is passed over: a journey through it
  // there would have fewer changes. So every label of a round has exactly
  // that many rides, no two rides in a row are on one line, and no label is
  // lost that a journey with the fewest changes needs. Sums only grow with
  // their first term, however rounded, so a label that another is as fast
  // and as short as leads to nothing better than that one does.
  for (int r = 1; r <= changes + 1; ++r) {
    const int8_t left = static_cast<int8_t>(changes + 1 - r);
    next_.clear();
    for (NodeId n : frontier_) {
      for (const Stop& stop : stopsOf(n)) {
        const int L = stop.line, p = stop.position;
        if (changesLeft_[static_cast<size_t>(L)] != left) continue;
        for (const NameAt& name : namesOn(L)) {
          const NodeId m = name.node;
          const int q = name.position;
          if (left == 0 && m != to) continue;
          int8_t& reached = round_[static_cast<size_t>(m)];
          if (reached >= 0 && reached < r) continue;
          if (reached < 0) {
            reached = static_cast<int8_t>(r);
            touched_.push_back(m);
            next_.push_back(m);
          }
          float hours = stretches_.hours(L, p, q), km = stretches_.km(L, p, q);
          // By index: offer() may move the labels.
          for (int b = head_[static_cast<size_t>(n)]; b >= 0; b = label(b).next) {
            const Label& at = label(b);
            offer(m, Label{at.hours + hours, at.km + km, b, -1, Leg{{L}, {p}, {q}}});
          }
        }
      }
    }
    frontier_.swap(next_);
  }
  // No two of its labels are as fast, or as short: one would beat the other.
  int fastest = head_[static_cast<size_t>(to)], shortest = fastest;
  for (int b = fastest; b >= 0; b = label(b).next) {
    if (label(b).hours < label(fastest).hours) fastest = b;
    if (label(b).km < label(shortest).km) shortest = b;
  }
  return FewestChanges{changes, journeyTo(fastest, changes + 1), journeyTo(shortest, changes + 1),
                       fastest == shortest};
}

}  // namespace senrok
