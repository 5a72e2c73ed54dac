#include "data/stretch_times.h"

#include <algorithm>

namespace senrok {

StretchTimes::StretchTimes(const RailwayTables& tables)
    : tables_(tables), lines_(static_cast<size_t>(tables.lineCount)) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    Boundaries& b = lines_[static_cast<size_t>(L - 1)];
    // The walk of stretchHours: a boundary wherever the mask differs from
    // the mask of the section the walk is in.
    int reference = 1;
    int passed = 0;
    for (int p = 1; p <= kMaxStations; ++p) {
      if (line.sectionsAt(p) != reference) {
        b.boundary[static_cast<size_t>(++passed)] = static_cast<int8_t>(p);
        reference = line.sectionsAt(p) & line.sectionsAt(p + 1);
      }
      b.passed[static_cast<size_t>(p)] = static_cast<int8_t>(passed);
    }
  }
}

float StretchTimes::hours(int line, int a, int b) const {
  const Line& l = tables_.line[line];
  const Boundaries& s = lines_[static_cast<size_t>(line - 1)];
  int lo = std::min(a, b), hi = std::max(a, b);
  int last = s.passed[static_cast<size_t>(hi)];
  float total = 0.0f;
  float base = l.station[lo].km;
  // Each piece that lies in one section: its length over that section's speed.
  for (int k = s.passed[static_cast<size_t>(lo)] + 1; k <= last; ++k) {
    float km = l.station[s.boundary[static_cast<size_t>(k)]].km;
    total += (km - base) / static_cast<float>(l.sectionSpeed[k]);
    base = km;
  }
  float rest = l.station[hi].km - base;
  if (rest != 0.0f) total += rest / static_cast<float>(l.sectionSpeed[last + 1]);
  return total;
}

}  // namespace senrok
