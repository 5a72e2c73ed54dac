// The fare for a journey's total distance.
#pragma once

#include <optional>

#include "data/railway_tables.h"

namespace senrok {

// The fare of the first bracket whose limit is not below the distance;
// nothing when the distance lies above the last bracket's limit.
std::optional<int16_t> fareForDistance(const RailwayTables& tables, float km);

}  // namespace senrok
