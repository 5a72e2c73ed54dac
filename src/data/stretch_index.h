// The distance, the hours and the trains of any stretch of the loaded
// lines, the same to the bit as stretchKm, stretchHours and
// forEachTrainSlotOverStretch give them, from compact tables of each line
// made once: the walks read a few cache lines instead of a station record
// per position, and the hours go through the section boundaries instead
// of the whole line.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/railway_tables.h"

namespace senrok {

// Train slots 1..kMaxTrains as bits: bit k-1 for slot k, so that the
// lowest first is slot order.
using TrainSlots = uint32_t;

class StretchIndex {
 public:
  explicit StretchIndex(const RailwayTables& tables);

  // stretchKm(tables.line[line], a, b).
  float km(int line, int a, int b) const {
    const LineTables& l = lines_[static_cast<size_t>(line - 1)];
    return std::fabs(l.km[static_cast<size_t>(a)] - l.km[static_cast<size_t>(b)]);
  }
  // stretchHours(tables.line[line], a, b).
  float hours(int line, int a, int b) const;
  // The slots forEachTrainSlotOverStretch(tables.line[line], a, b) visits.
  TrainSlots trainSlots(int line, int a, int b) const;

 private:
  struct LineTables {
    std::array<float, kMaxStations + 1> km{};             // by position
    std::array<int16_t, kMaxStations + 2> sections{};     // sectionsAt(p), 0 beyond the line
    std::array<int16_t, kMaxTrains + 1> trainSections{};  // by slot
    TrainSlots emptySlots = 0;                            // those whose sections are none
    std::array<float, kMaxSections + 2> speed{};          // by section, in km/h
    // Where a new section begins, as the walk from the first station
    // meets it: boundary[n] is the position where section n + 1 begins,
    // passed[p] the number of boundaries at positions 1..p.
    std::array<int8_t, kMaxStations + 1> passed{};
    std::array<int8_t, kMaxStations + 1> boundary{};
  };

  std::vector<LineTables> lines_;
};

}  // namespace senrok
