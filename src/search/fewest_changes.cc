#include "search/fewest_changes.h"

#include <algorithm>
#include <numeric>

namespace senrok {

FewestChangesSearch::FewestChangesSearch(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int p = 1; p <= line.stationCount; ++p) names_.push_back(line.station[p].stationName);
  }
  std::sort(names_.begin(), names_.end());
  names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
  size_t nodes = names_.size();
  nodeStops_.resize(nodes);
  lineNames_.resize(static_cast<size_t>(tables.lineCount));
  // Lines that share a name are in one part; a journey never leaves its part.
  std::vector<int> lineRoot(static_cast<size_t>(tables.lineCount) + 1);
  std::iota(lineRoot.begin(), lineRoot.end(), 0);
  auto up = [&](int L) -> int& { return lineRoot[static_cast<size_t>(L)]; };
  auto root = [&](int L) {
    while (up(L) != L) L = up(L) = up(up(L));
    return L;
  };
  std::vector<int> firstLine(nodes, 0);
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
      int& first = firstLine[static_cast<size_t>(node)];
      if (first == 0) {
        first = L;
      } else {
        up(root(L)) = root(first);
      }
    }
  }
  part_.resize(nodes);
  for (size_t n = 0; n < nodes; ++n) part_[n] = root(firstLine[n]);
  round_.assign(nodes, -1);
  best_.resize(nodes);
}

FewestChangesSearch::NodeId FewestChangesSearch::nodeOf(const Text& name) const {
  auto at = std::lower_bound(names_.begin(), names_.end(), name);
  return at != names_.end() && *at == name ? static_cast<NodeId>(at - names_.begin()) : -1;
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
  if (part_[static_cast<size_t>(from)] != part_[static_cast<size_t>(to)]) return std::nullopt;
  for (NodeId n : touched_) {
    round_[static_cast<size_t>(n)] = -1;
    best_[static_cast<size_t>(n)].clear();
  }
  touched_.assign({from});
  labels_.assign({Label{0.0f, 0.0f, -1, Leg{}}});
  round_[static_cast<size_t>(from)] = 0;
  best_[static_cast<size_t>(from)].assign({0});
  frontier_.assign({from});

  // Round r rides one more line from every name first reached in round r-1.
  // A name reached in an earlier round is passed over: a journey through it
  // there would have fewer changes. So every label of a round has exactly
  // that many rides, no two rides in a row are on one line, and no label is
  // lost that a journey with the fewest changes needs. Sums only grow with
  // their first term, however rounded, so a label that another is as fast
  // and as short as leads to nothing better than that one does.
  for (int r = 1; r <= maxChanges + 1 && !frontier_.empty(); ++r) {
    next_.clear();
    for (NodeId n : frontier_) {
      for (int b : best_[static_cast<size_t>(n)]) {
        for (const Stop& board : nodeStops_[static_cast<size_t>(n)]) {
          if (board.line == labels_[static_cast<size_t>(b)].ride.line.value) continue;
          for (const NameAt& alight : lineNames_[static_cast<size_t>(board.line - 1)]) {
            NodeId m = alight.node;
            int& reached = round_[static_cast<size_t>(m)];
            if (reached >= 0 && reached < r) continue;
            if (reached < 0) {
              reached = r;
              touched_.push_back(m);
              next_.push_back(m);
            }
            const Label& at = labels_[static_cast<size_t>(b)];
            int L = board.line, p = board.position, q = alight.position;
            offer(m, Label{at.hours + stretches_.hours(L, p, q), at.km + stretches_.km(L, p, q), b,
                           Leg{{L}, {p}, {q}}});
          }
        }
      }
    }
    if (round_[static_cast<size_t>(to)] == r) {
      const std::vector<int>& best = best_[static_cast<size_t>(to)];
      // No two of them are as fast, or as short: one would beat the other.
      auto fastest = *std::min_element(best.begin(), best.end(), [&](int a, int b) {
        return labels_[static_cast<size_t>(a)].hours < labels_[static_cast<size_t>(b)].hours;
      });
      auto shortest = *std::min_element(best.begin(), best.end(), [&](int a, int b) {
        return labels_[static_cast<size_t>(a)].km < labels_[static_cast<size_t>(b)].km;
      });
      return FewestChanges{r - 1, journeyTo(fastest, r), journeyTo(shortest, r),
                           fastest == shortest};
    }
    frontier_.swap(next_);
  }
  return std::nullopt;
}

}  // namespace senrok
