// The searches as exhaustive comparisons of station names, loop for loop:
// the reference the indexed finder must match byte for byte.
#pragma once

#include "data/railway_tables.h"
#include "search/journey_finder.h"

namespace senrok {

// The last position on the line whose station name equals `name` exactly;
// 0 when there is none.
int stationPosition(const Line& line, const Text& name);

class LiteralFinder : public JourneyFinder {
 public:
  explicit LiteralFinder(const RailwayTables& tables) : tables_(tables) {}

  void forEachThroughLine(const Text& departure, const Text& arrival,
                          FunctionRef<void(Leg)> visit) override;
  void fillPositions(const Text& departure, const Text& arrival,
                     QueryPositions& positions) override;
  void forEachOneChange(const Text& departure, const Text& arrival, const QueryPositions& positions,
                        FunctionRef<bool(Leg, Leg)> visit) override;
  void forEachTwoChange(const QueryPositions& positions,
                        FunctionRef<bool(Leg, Leg, Leg)> visit) override;

 private:
  const RailwayTables& tables_;
};

// What the exhaustive loops cost for the positions in `work`, in name
// comparisons weighted by the longest station name: the time they take
// grows with it, and on a full network reaches hours under the sanitizers.
double literalOneChangeWork(const RailwayTables& tables, const QueryPositions& work);
double literalTwoChangeWork(const RailwayTables& tables, const QueryPositions& work);

}  // namespace senrok
