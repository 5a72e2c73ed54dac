// Journeys with any number of changes up to a limit: the fewest changes
// that link two stations, and of the journeys with that many the fastest
// and the shortest. Found round by round, one ride on a line a round, over
// the station names: a change is made between two lines at stations of the
// same name, and a name stands on a line at its last position, as the
// answers up to two changes find stations.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/journey.h"
#include "data/railway_tables.h"
#include "data/stretch_index.h"
#include "search/line_set.h"
#include "text/text.h"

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
  using NodeId = int;  // a station name, from 0; -1 for none
  struct Stop {        // a line that carries a name, at the name's last position
    int8_t line, position;
  };
  struct NameAt {  // a name a line carries
    int16_t node;
    int8_t position;
  };
  // Reached at a name after some rides: the sums so far and the ride that
  // ended here, from the label `from` of the round before; `next` is the
  // name's next label that no other beats, -1 after the last.
  struct Label {
    float hours, km;
    int from, next;
    Leg ride;
  };

  // The node of a name, -1 for none; the slot that holds it, or the empty
  // one where it would go.
  NodeId nodeOf(const Text& name) const { return slots_[slotOf(name)]; }
  size_t slotOf(const Text& name) const;
  std::span<const NameAt> namesOn(int line) const {
    return {lineNames_.data() + lineStart_[static_cast<size_t>(line - 1)],
            lineNames_.data() + lineStart_[static_cast<size_t>(line)]};
  }
  std::span<const Stop> stopsOf(NodeId node) const {
    return {stops_.data() + stopStart_[static_cast<size_t>(node)],
            stops_.data() + stopStart_[static_cast<size_t>(node) + 1]};
  }
  LineSet linesOf(NodeId node) const;
  const Label& label(int b) const { return labels_[static_cast<size_t>(b)]; }
  // The fewest changes from `from` to `to`, if at most `maxChanges`, else
  // -1; and for every line from which the arrival is at most that many
  // changes away, how many, in changesLeft_.
  int measureChanges(NodeId from, NodeId to, int maxChanges);
  // Keeps a new label of `node` unless one it has is as fast and as short;
  // drops those the new one is faster or shorter than and no worse.
  void offer(NodeId node, Label label);
  Journey journeyTo(int label, int rides) const;

  const RailwayTables& tables_;
  const StretchIndex& stretches_;
  // Small tables, for a search that most runs never make: the names by
  // open addressing (more than twice as many slots as stations, each a
  // node or -1), and where each name was first met.
  std::vector<int16_t> slots_;
  std::vector<Stop> firstMet_;
  // Each line's names once, at their last positions: line L's from
  // lineStart_[L - 1] to lineStart_[L]. Each name's stops, in line order:
  // from stopStart_[node] to stopStart_[node + 1].
  std::vector<uint16_t> lineStart_;
  std::vector<NameAt> lineNames_;
  std::vector<uint16_t> stopStart_;
  std::vector<Stop> stops_;
  std::vector<LineSet> neighbours_;  // by line: the lines that share a name with it

  // One query's work, kept for the next.
  std::vector<int8_t> changesLeft_;  // by line, -1 for more than the fewest
  std::vector<Label> labels_;
  std::vector<int8_t> round_;  // by node: the round that first reached it, -1 none
  std::vector<int> head_;      // by node: its first label, -1 none
  std::vector<NodeId> touched_, frontier_, next_;
};

}  // namespace senrok
