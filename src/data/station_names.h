// The names the searches match stations by, for completing and suggesting.
#pragma once

#include <vector>

#include "data/railway_tables.h"

namespace senrok {

// The station name of every station, line by line in the order of the data,
// each once.
std::vector<Text> stationNamesOf(const RailwayTables& tables);

}  // namespace senrok
