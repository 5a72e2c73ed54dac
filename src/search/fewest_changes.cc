#include "search/fewest_changes.h"

#include <algorithm>

namespace senrok {

FewestChangesSearch::FewestChangesSearch(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) {
      std::string_view name = line.station[p].stationName;
      ids_.try_emplace(name, static_cast<NodeId>(ids_.size()));
    }
  }
  size_t nodes = ids_.size();
  nodeStops_.resize(nodes);
  nodeLines_.resize(nodes);
  lineNames_.resize(static_cast<size_t>(tables.lineCount));
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) {
      const Text& name = line.station[p].stationName;
      bool later = false;
      for (int q = p + 1; q <= line.stationCount && !later; ++q) {
        later = line.station[q].stationName == name;
      }
      if (later) continue;
      NodeId node = nodeOf(name);
      lineNames_[static_cast<size_t>(L - 1)].push_back({node, p});
      nodeStops_[static_cast<size_t>(node)].push_back({L, p});
      nodeLines_[static_cast<size_t>(node)].add(L);
    }
  }
  neighbours_.resize(static_cast<size_t>(tables.lineCount) + 1);
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (const NameAt& at : lineNames_[static_cast<size_t>(L - 1)]) {
      neighbours_[static_cast<size_t>(L)] |= nodeLines_[static_cast<size_t>(at.node)];
    }
  }
  round_.assign(nodes, -1);
  best_.resize(nodes);
  changesLeft_.resize(static_cast<size_t>(tables.lineCount) + 1);
}

FewestChangesSearch::NodeId FewestChangesSearch::nodeOf(const Text& name) const {
  auto at = ids_.find(name);
  return at == ids_.end() ? -1 : at->second;
}

int FewestChangesSearch::measureChanges(NodeId from, NodeId to, int maxChanges) {
  std::fill(changesLeft_.begin(), changesLeft_.end(), -1);
  const LineSet& starts = nodeLines_[static_cast<size_t>(from)];
  LineSet reached = nodeLines_[static_cast<size_t>(to)], last = reached;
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

void FewestChangesSearch::offer(NodeId node, const Label& label) {
  std::vector<int>& best = best_[static_cast<size_t>(node)];
  for (int b : best) {
    const Label& old = labels_[static_cast<size_t>(b)];
    if (old.hours <= label.hours && old.km <= label.km) return;
  }
  std::erase_if(best, [&](int b) {
    const Label& old = labels_[static_cast<size_t>(b)];
    return label.hours <= old.hours && label.km <= old.km;
  });
  best.push_back(static_cast<int>(labels_.size()));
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

  for (NodeId n : touched_) {
    round_[static_cast<size_t>(n)] = -1;
    best_[static_cast<size_t>(n)].clear();
  }
  touched_.assign({from});
  labels_.assign({Label{0.0f, 0.0f, -1, Leg{}}});
  round_[static_cast<size_t>(from)] = 0;
  best_[static_cast<size_t>(from)].assign({0});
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
      for (const Stop& board : nodeStops_[static_cast<size_t>(n)]) {
        if (changesLeft_[static_cast<size_t>(board.line)] != left) continue;
        for (const NameAt& alight : lineNames_[static_cast<size_t>(board.line - 1)]) {
          NodeId m = alight.node;
          if (left == 0 && m != to) continue;
          int& reached = round_[static_cast<size_t>(m)];
          if (reached >= 0 && reached < r) continue;
          if (reached < 0) {
            reached = r;
            touched_.push_back(m);
            next_.push_back(m);
          }
          int L = board.line, p = board.position, q = alight.position;
          float hours = stretches_.hours(L, p, q), km = stretches_.km(L, p, q);
          // By index: offer() may move the labels.
          for (size_t i = 0; i < best_[static_cast<size_t>(n)].size(); ++i) {
            int b = best_[static_cast<size_t>(n)][i];
            const Label& at = labels_[static_cast<size_t>(b)];
            offer(m, Label{at.hours + hours, at.km + km, b, Leg{{L}, {p}, {q}}});
          }
        }
      }
    }
    frontier_.swap(next_);
  }
  const std::vector<int>& best = best_[static_cast<size_t>(to)];
  // No two of them are as fast, or as short: one would beat the other.
  int fastest = *std::min_element(best.begin(), best.end(), [&](int a, int b) {
    return labels_[static_cast<size_t>(a)].hours < labels_[static_cast<size_t>(b)].hours;
  });
  int shortest = *std::min_element(best.begin(), best.end(), [&](int a, int b) {
    return labels_[static_cast<size_t>(a)].km < labels_[static_cast<size_t>(b)].km;
  });
  return FewestChanges{changes, journeyTo(fastest, changes + 1), journeyTo(shortest, changes + 1),
                       fastest == shortest};
}

}  // namespace senrok
