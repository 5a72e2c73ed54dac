// How the searches find their journeys. The enumeration order, and with it
// which journeys are numbered 1 to 50, is part of every answer: a finder
// visits exactly the matches of the exhaustive scans below, in their order.
// Recording, choosing and reporting are shared by every finder.
#pragma once

#include "base/function_ref.h"
#include "data/journey.h"
#include "search/search_work.h"
#include "text/text.h"

namespace senrok {

class JourneyFinder {
 public:
  virtual ~JourneyFinder() = default;

  // Every line L = 1.. that carries both stations, as the leg from the
  // departure's last position on it to the arrival's.
  virtual void forEachThroughLine(const Text& departure, const Text& arrival,
                                  FunctionRef<void(Leg ride)> visit) = 0;

  // The positions of both stations on lines 1..lineCount.
  virtual void fillPositions(const Text& departure, const Text& arrival,
                             QueryPositions& positions) = 0;

  // One change: first lines k with the departure, second lines m != k with
  // the arrival, positions i on k and j on m whose names are equal and are
  // neither the departure nor the arrival. For every such (k, m, i, j), in
  // that order, visits the leg on k from the departure to the last position
  // of that name and the leg on m from the name's last position to the
  // arrival, until `visit` returns false.
  virtual void forEachOneChange(const Text& departure, const Text& arrival,
                                const QueryPositions& positions,
                                FunctionRef<bool(Leg first, Leg second)> visit) = 0;

  // Two changes: first lines i with the departure, third lines j != i with
  // the arrival, change positions c on i and d on j other than the
  // departure's and the arrival's, and middle lines L = 1.. that carry both
  // change names, at last positions x and y. Visits the legs (i: departure
  // to c), (L: x to y), (j: d to arrival) in the order (i, j, c, d, L) until
  // `visit` returns false.
  virtual void forEachTwoChange(const QueryPositions& positions,
                                FunctionRef<bool(Leg first, Leg middle, Leg third)> visit) = 0;
};

}  // namespace senrok
