// Checking a route-data file: every fault the loader refuses, block by
// block, and what is legal but most likely a mistake.
#pragma once

#include <string>
#include <string_view>

#include "check/diagnostic.h"
#include "data/railway_tables.h"

namespace senrok {

struct RouteCheck {
  Diagnostics diagnostics;  // in file order; faults of the whole file last
  // What the blocks read without fault hold.
  int lines = 0, stations = 0, trains = 0;
  float longestKm = 0;  // the greatest distance between two stations of one line
  Text longestLine;
};

// Reads `bytes` with the loader's rules. An error is a fault that makes the
// loader refuse the file; after one, reading resumes at the next block.
// `builtins` holds the major cities, which should all be on some line.
RouteCheck checkRouteData(std::string_view bytes, const std::string& fileName,
                          const RailwayTables& builtins);

}  // namespace senrok
