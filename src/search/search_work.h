// What one query's searches share: the positions of the two stations on
// every line, the recorded change journeys, and the best so far.
#pragma once

#include <cstdint>

#include "data/journey.h"
#include "data/one_based.h"
#include "data/railway_tables.h"

namespace senrok {

inline constexpr int kMaxCandidates = 50;

// The last position of the departure and of the arrival on each line, 0
// where the line does not carry it; found once per query.
struct QueryPositions {
  OneBased<int16_t, kMaxLines> departure;
  OneBased<int16_t, kMaxLines> arrival;
};

struct QueryState {
  // 0 while nothing was found; 1 through train, 2 one change, 3 two changes.
  int16_t foundLevel = 0;
  float bestTime = 999.0f;
  float bestDistance = 9999.0f;
  int16_t bestTimeCand = 0;
  int16_t bestDistanceCand = 0;
};

struct SearchWork {
  QueryPositions positions;
  OneBased<Journey, kMaxCandidates> candidate;
  int candidateCount = 0;
  QueryState state;
};

}  // namespace senrok
