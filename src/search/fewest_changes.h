// Journeys with any number of changes up to a limit: the fewest changes
// that link two stations, and of the journeys with that many the fastest
// and the shortest. Found round by round, one ride on a line a round, over
// the station names: a change is made between two lines at stations of the
// same name, and a name stands on a line at its last position, as the
// answers up to two changes find stations.
#pragma once

#include <optional>
#include <vector>

#include "text/text.h"
#include "data/journey.h"
#include "data/railway_tables.h"
#include "data/stretch_index.h"

namespace senrok {

struct FewestChanges {
  int changes = 0;
  // The least time, and of journeys as fast the least distance; the least
  // distance, and of journeys as short the least time. Both are the same
  // journey when one is best in both.
  Journey fastest, shortest;
  bool oneJourney = false;
};

class FewestChangesSearch {
 public:
  // `tables` and `stretches` must outlive the search and stay unchanged.
  FewestChangesSearch(const RailwayTables& tables, const StretchIndex& stretches);

  // The journeys from `departure` to `arrival` with the fewest changes, if
  // there are any with at most `maxChanges` (0..kMaxChanges). Distances
  // and times are summed leg by leg in single precision, as the totals of
  // every answer are; no change allowance is added.
  std::optional<FewestChanges> find(const Text& departure, const Text& arrival, int maxChanges);

 private:
  using NodeId = int;  // a station name
  struct Stop {  // a line that carries a name
    int line, position;
  };
  struct NameAt {  // a name a line carries
    NodeId node;
    int position;
  };
  // Reached at a name after some rides: the sums so far and the ride that
  // ended here, from the label `from` of the round before.
  struct Label {
    float hours, km;
    int from;
    Leg ride;
  };

  NodeId nodeOf(const Text& name) const;
  // Keeps a new label of `node` unless one it has is as fast and as short;
  // drops those the new one is faster or shorter than and no worse.
  void offer(NodeId node, const Label& label);
  Journey journeyTo(int label, int rides) const;

  const RailwayTables& tables_;
  const StretchIndex& stretches_;
  std::vector<Text> names_;                   // by node, sorted
  std::vector<std::vector<NameAt>> lineNames_;  // by line - 1: each name once, at its last position
  std::vector<std::vector<Stop>> nodeStops_;  // by node: the lines that carry it
  std::vector<int> part_;                     // by node: names linked by lines share a part

  // One query's work, kept for the next.
  std::vector<Label> labels_;
  std::vector<int> round_;                // by node: the round that first reached it, -1 none
  std::vector<std::vector<int>> best_;    // by node: its labels that no other beats
  std::vector<NodeId> touched_, frontier_, next_;
};

}  // namespace senrok
