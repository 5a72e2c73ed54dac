#include "data/fare.h"

namespace senrok {

std::optional<int16_t> fareForDistance(const RailwayTables& tables, float km) {
  for (int r = 1; r <= kFareBrackets; ++r) {
    // A limit equal to the distance takes it, so 6.0 km is in the 6 km bracket.
    if (!(static_cast<float>(tables.fareLimitKm[r]) < km)) return tables.fareYen[r];
  }
  return std::nullopt;
}

}  // namespace senrok
