// What one query's searches share: the positions of the two stations on
// every line, the recorded change journeys, and the best so far.
#pragma once

#include <cstdint>

#include "data/one_based.h"
#include "data/railway_tables.h"

namespace senrok {

inline constexpr int kMaxCandidates = 50;

// A journey with one or two changes. Leg n boards at pos[2n-1] and alights
// at pos[2n] of line[n].
struct Candidate {
  float km = 0;
  float hours = 0;
  OneBased<int16_t, 3> line;
  OneBased<int16_t, 6> pos;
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
  OneBased<int16_t, kMaxLines> departurePos;  // 0: not on the line
  OneBased<int16_t, kMaxLines> arrivalPos;
  OneBased<Candidate, kMaxCandidates> candidate;
  int candidateCount = 0;
  QueryState state;
};

}  // namespace senrok
