// How the searches find their journeys. The enumeration order, and with it
// which journeys are numbered 1 to 50, is part of every answer: a finder
// visits exactly the matches of the exhaustive scans below, in their order.
// Recording, choosing and reporting are shared by every finder.
#pragma once

#include "common/text.h"
#include "search/function_ref.h"
#include "search/search_work.h"

namespace senrok {

class JourneyFinder {
 public:
  virtual ~JourneyFinder() = default;

  // Every line L = 1.. that carries both stations, with their last
  // positions on it.
  virtual void forEachThroughLine(const Text& departure, const Text& arrival,
                                  FunctionRef<void(int line, int from, int to)> visit) = 0;

  // departurePos and arrivalPos for lines 1..lineCount: the last position
  // of each station on the line, 0 when it is not there.
  virtual void fillPositions(const Text& departure, const Text& arrival, SearchWork& work) = 0;

  // One change: first lines k with the departure, second lines m != k with
  // the arrival, positions i on k and j on m whose names are equal and are
  // neither the departure nor the arrival. For every such (k, m, i, j), in
  // that order, visits k, m and the last positions of that name on k and on
  // m, until `visit` returns false.
  virtual void forEachOneChange(const Text& departure, const Text& arrival, const SearchWork& work,
                                FunctionRef<bool(int k, int m, int onK, int onM)> visit) = 0;

  // Two changes: first lines i with the departure, third lines j != i with
  // the arrival, change positions c on i and d on j other than the
  // departure's and the arrival's, and middle lines L = 1.. that carry both
  // change names, at last positions x and y. Visits in the order (i, j, c,
  // d, L) until `visit` returns false.
  virtual void forEachTwoChange(
      const SearchWork& work,
      FunctionRef<bool(int i, int c, int middle, int x, int y, int j, int d)> visit) = 0;
};

}  // namespace senrok
