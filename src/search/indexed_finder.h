// Finds the journeys through indexes built once after loading: station names
// interned to integer ids, the ids of each line, and for each id the set of
// lines that carry it. Visits exactly what the exhaustive scans of
// JourneyFinder visit, in the same order, without comparing texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/railway_tables.h"
#include "search/journey_finder.h"
#include "search/line_set.h"

namespace senrok {

// A station name's id; the same name on any line has the same id. There
// are at most as many names as stations, 99 lines of 30.
enum class StationId : int16_t { none = -1 };
static_assert(kMaxLines * kMaxStations <= INT16_MAX);

class IndexedFinder : public JourneyFinder {
 public:
  explicit IndexedFinder(const RailwayTables& tables);

  void forEachThroughLine(const Text& departure, const Text& arrival,
                          FunctionRef<void(Leg)> visit) override;
  void fillPositions(const Text& departure, const Text& arrival,
                     QueryPositions& positions) override;
  void forEachOneChange(const Text& departure, const Text& arrival, const QueryPositions& positions,
                        FunctionRef<bool(Leg, Leg)> visit) override;
  void forEachTwoChange(const QueryPositions& positions,
                        FunctionRef<bool(Leg, Leg, Leg)> visit) override;

 private:
  // Where a name stands on one line that carries it.
  struct Stop {
    int8_t line;
    int8_t last;   // its last position
    int8_t count;  // how many positions it has
  };

  StationId idOf(const Text& name) const { return slots_[slotOf(name)]; }
  // The slot that holds the id of `name`, or the empty one where it would go.
  size_t slotOf(std::string_view name) const;
  StationId at(int line, int p) const { return ids_[line - 1][p - 1]; }
  // The stops of `id`, in line order.
  const Stop* stopsBegin(StationId id) const {
    return &stops_[firstStop_[static_cast<size_t>(id)]];
  }
  const Stop* stopsEnd(StationId id) const {
    return &stops_[firstStop_[static_cast<size_t>(id) + 1]];
  }
  // The stop of `id` on a line that carries it.
  const Stop& stopOn(int line, StationId id) const;
  // The last position on the line of the name at position p.
  int lastPositionOfNameAt(int line, int p) const { return lastOfSame_[line - 1][p - 1]; }
  const LineSet& linesOf(StationId id) const;

  const RailwayTables& tables_;
  // Names to ids by open addressing: a slot holds an id or none; there are
  // more than twice as many slots as stations, so runs stay short.
  std::vector<StationId> slots_;
  // Per id, where its name was first met: a line and a position in two
  // bytes, not a view of the name in sixteen.
  struct FirstStop {
    int8_t line, position;
  };
  std::vector<FirstStop> firstMet_;
  std::string_view nameOf(StationId id) const {
    const FirstStop& f = firstMet_[static_cast<size_t>(id)];
    return tables_.line[f.line].station[f.position].stationName;
  }
  std::vector<std::array<StationId, kMaxStations>> ids_;      // per line
  std::vector<std::array<int8_t, kMaxStations>> lastOfSame_;  // per line
  std::vector<uint32_t> firstStop_;                           // per id, and the end after the last
  std::vector<Stop> stops_;
  std::vector<LineSet> linesById_;
  std::vector<LineSet> neighbourLines_;  // per line: lines sharing any of its names
  LineSet departureLines_, arrivalLines_;
  StationId departure_ = StationId::none, arrival_ = StationId::none;
  LineSet noLines_;
};

}  // namespace senrok
