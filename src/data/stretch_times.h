// The hours of any stretch of the loaded lines, the same to the bit as
// stretchHours gives them, found through the section boundaries of each
// line worked out once instead of by walking the line for every stretch.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/railway_tables.h"

namespace senrok {

class StretchTimes {
 public:
  // `tables` must outlive this and stay unchanged.
  explicit StretchTimes(const RailwayTables& tables);

  // stretchHours(tables.line[line], a, b).
  float hours(int line, int a, int b) const;

 private:
  // Where a new section begins, as the walk from the first station meets
  // it: boundary[n] is the position where section n + 1 begins, passed[p]
  // the number of boundaries at positions 1..p.
  struct Boundaries {
    std::array<int8_t, kMaxStations + 1> passed{};
    std::array<int8_t, kMaxStations + 1> boundary{};
  };

  const RailwayTables& tables_;
  std::vector<Boundaries> lines_;
};

}  // namespace senrok
