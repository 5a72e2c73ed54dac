// Finds the journeys through indexes built once after loading: station names
// interned to integer ids, the ids of each line, and for each id the set of
// lines that carry it. Visits exactly what the exhaustive scans of
// JourneyFinder visit, in the same order, without comparing texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/railway_tables.h"
#include "search/journey_finder.h"
#include "search/line_set.h"

namespace senrok {

// A station name's id; the same name on any line has the same id.
enum class StationId : int32_t { none = -1 };

class IndexedFinder : public JourneyFinder {
 public:
  explicit IndexedFinder(const RailwayTables& tables);

  void forEachThroughLine(const Text& departure, const Text& arrival,
                          FunctionRef<void(const Leg&)> visit) override;
  void fillPositions(const Text& departure, const Text& arrival, QueryPositions& positions) override;
  void forEachOneChange(const Text& departure, const Text& arrival, const QueryPositions& positions,
                        FunctionRef<bool(const Leg&, const Leg&)> visit) override;
  void forEachTwoChange(const QueryPositions& positions,
                        FunctionRef<bool(const Leg&, const Leg&, const Leg&)> visit) override;

 private:
  StationId idOf(const Text& name) const;
  StationId at(int line, int p) const { return ids_[line - 1][p - 1]; }
  // The last position of `id` on the line, 0 when absent.
  int lastPosition(int line, StationId id) const;
  const LineSet& linesOf(StationId id) const;

  const RailwayTables& tables_;
  std::unordered_map<std::string_view, StationId> idByName_;
  std::vector<std::array<StationId, kMaxStations>> ids_;  // per line
  std::vector<LineSet> linesById_;
  std::vector<LineSet> neighbourLines_;  // per line: lines sharing any of its names
  LineSet departureLines_, arrivalLines_;
  StationId departure_ = StationId::none, arrival_ = StationId::none;
  LineSet noLines_;
};

}  // namespace senrok
