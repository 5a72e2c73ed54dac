// The searches as exhaustive comparisons of station names, loop for loop:
// the reference the indexed finder must match byte for byte.
#pragma once

#include "data/railway_tables.h"
#include "search/journey_finder.h"

namespace senrok {

class LiteralFinder : public JourneyFinder {
 public:
  explicit LiteralFinder(const RailwayTables& tables) : tables_(tables) {}

  void forEachThroughLine(const Text& departure, const Text& arrival,
                          FunctionRef<void(int line, int from, int to)> visit) override;
  void fillPositions(const Text& departure, const Text& arrival, SearchWork& work) override;
  void forEachOneChange(const Text& departure, const Text& arrival, const SearchWork& work,
                        FunctionRef<bool(int k, int m, int onK, int onM)> visit) override;
  void forEachTwoChange(
      const SearchWork& work,
      FunctionRef<bool(int i, int c, int middle, int x, int y, int j, int d)> visit) override;

 private:
  const RailwayTables& tables_;
};

// What the exhaustive loops cost for the positions in `work`, in name
// comparisons weighted by the longest station name: the time they take
// grows with it, and on a full network reaches hours under the sanitizers.
double literalOneChangeWork(const RailwayTables& tables, const SearchWork& work);
double literalTwoChangeWork(const RailwayTables& tables, const SearchWork& work);

}  // namespace senrok
