/*
 * Keeps each station name at its first appearance; the set of seen names views the strings in
 * `tables`, since those in the growing vector may move.
 */
#include "data/station_names.h"

#include <string_view>
#include <unordered_set>

namespace senrok {

std::vector<Text> stationNamesOf(const RailwayTables& tables) {
  std::vector<Text> names;
  std::unordered_set<std::string_view> seen;
  for (int l = 1; l <= tables.lineCount; ++l) {
    const Line& line = tables.line[l];
    for (int s = 1; s <= line.stationCount; ++s) {
      const Text& name = line.station[s].stationName;
      if (seen.insert(name).second) names.push_back(name);
    }
  }
  return names;
}

}  // namespace senrok
