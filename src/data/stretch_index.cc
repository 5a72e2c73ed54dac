#include "data/stretch_index.h"

#include <algorithm>

namespace senrok {

StretchIndex::StretchIndex(const RailwayTables& tables)
    : lines_(static_cast<size_t>(tables.lineCount)) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    LineTables& t = lines_[static_cast<size_t>(L - 1)];
    for (int p = 1; p <= kMaxStations + 1; ++p)
      t.sections[static_cast<size_t>(p)] = line.sectionsAt(p);
    for (int p = 1; p <= kMaxStations; ++p) t.km[static_cast<size_t>(p)] = line.station[p].km;
    for (int k = 1; k <= kMaxTrains; ++k) {
      t.trainSections[static_cast<size_t>(k)] = line.trainSections[k];
      if (line.trainSections[k] == 0) t.emptySlots |= TrainSlots{1} << (k - 1);
    }
    for (int k = 1; k <= kMaxSections; ++k)
      t.speed[static_cast<size_t>(k)] = static_cast<float>(line.sectionSpeed[k]);
    // The walk of stretchHours: a boundary wherever the mask differs from
    // the mask of the section the walk is in.
    int reference = 1;
    int passed = 0;
    for (int p = 1; p <= kMaxStations; ++p) {
      if (line.sectionsAt(p) != reference) {
        t.boundary[static_cast<size_t>(++passed)] = static_cast<int8_t>(p);
        reference = line.sectionsAt(p) & line.sectionsAt(p + 1);
      }
      t.passed[static_cast<size_t>(p)] = static_cast<int8_t>(passed);
    }
  }
}

float StretchIndex::hours(int line, int a, int b) const {
  const LineTables& l = lines_[static_cast<size_t>(line - 1)];
  size_t lo = static_cast<size_t>(std::min(a, b)), hi = static_cast<size_t>(std::max(a, b));
  int last = l.passed[hi];
  float total = 0.0f;
  float base = l.km[lo];
  // Each piece that lies in one section: its length over that section's speed.
  for (int k = l.passed[lo] + 1; k <= last; ++k) {
    float km = l.km[static_cast<size_t>(l.boundary[static_cast<size_t>(k)])];
    total += (km - base) / l.speed[static_cast<size_t>(k)];
    base = km;
  }
  float rest = l.km[hi] - base;
  if (rest != 0.0f) total += rest / l.speed[static_cast<size_t>(last + 1)];
  return total;
}

TrainSlots StretchIndex::trainSlots(int line, int a, int b) const {
  const LineTables& l = lines_[static_cast<size_t>(line - 1)];
  size_t lo = static_cast<size_t>(std::min(a, b)), hi = static_cast<size_t>(std::max(a, b));
  // The walk of forEachTrainSlotOverStretch: the sections the stretch
  // touches, then the slots of the trains that run over all of them.
  int needed = l.sections[lo] & l.sections[lo + 1];
  int reference = needed;
  for (size_t p = lo + 1; p <= hi; ++p) {
    // Without a branch: which way it goes follows the marks, station by
    // station, and would be guessed wrong half of the time.
    int mask = l.sections[p];
    bool fresh = (mask & reference) == 0;
    reference = fresh ? mask : reference;
    needed |= fresh ? mask : 0;
  }
  // Every slot at once: those whose trains run over all of them.
  TrainSlots covering = 0;
  for (size_t k = 1; k <= kMaxTrains; ++k) {
    covering |= TrainSlots{(l.trainSections[k] & needed) == needed} << (k - 1);
  }
  TrainSlots first = covering & (~covering + 1);
  if (first == 0) return 0;
  // After the first, the slots up to the first empty one from it, which
  // is the one past the last train, or up to the last slot.
  TrainSlots emptyFromFirst = l.emptySlots & ~(first - 1);
  TrainSlots stop = emptyFromFirst != 0 ? emptyFromFirst & (~emptyFromFirst + 1)
                                        : TrainSlots{1} << (kMaxTrains - 1);
  TrainSlots after = ((stop << 1) - 1) & ~((first << 1) - 1);
  return first | (covering & after);
}

}  // namespace senrok
