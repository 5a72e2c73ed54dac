#include "data/stretch.h"

#include <algorithm>
#include <cmath>

namespace senrok {

void forEachTrainSlotOverStretch(const Line& line, int a, int b, FunctionRef<void(int)> visit) {
  int lo = std::min(a, b), hi = std::max(a, b);
  // N: the sections the stretch touches; R: the section of the last piece.
  int needed = line.sectionsAt(lo) & line.sectionsAt(lo + 1);
  int reference = needed;
  for (int p = lo + 1; p <= hi; ++p) {
    int mask = line.sectionsAt(p);
    if ((mask & reference) == 0) {
      reference = mask;
      needed |= mask;
    }
  }
  auto covers = [&](int k) { return (line.trainSections[k] & needed) == needed; };
  int k = 1;
  while (k <= kMaxTrains && !covers(k)) ++k;
  if (k > kMaxTrains) return;
  visit(k);
  // After the first, the slots up to the one past the last train.
  while (line.trainSections[k] != 0 && k != kMaxTrains) {
    ++k;
    if (covers(k)) visit(k);
  }
}

std::vector<int> trainSlotsOverStretch(const Line& line, int a, int b) {
  std::vector<int> slots;
  forEachTrainSlotOverStretch(line, a, b, [&](int k) { slots.push_back(k); });
  return slots;
}

Text trainsOverStretch(const Line& line, int a, int b) {
  Text text;
  bool first = true;
  forEachTrainSlotOverStretch(line, a, b, [&](int k) {
    if (!first) text += kTrainSeparator;
    text += line.trainName[k];
    first = false;
  });
  return text;
}

float stretchKm(const Line& line, int a, int b) {
  return std::fabs(line.station[a].km - line.station[b].km);
}

float stretchHours(const Line& line, int a, int b) {
  int lo = std::min(a, b), hi = std::max(a, b);
  float total = 0.0f;
  int reference = 1;
  int k = 0;  // sections passed before the current piece
  for (int p = 1; p <= lo; ++p) {
    if (line.sectionsAt(p) != reference) {
      ++k;
      reference = line.sectionsAt(p) & line.sectionsAt(p + 1);
    }
  }
  float base = line.station[lo].km;
  for (int p = lo + 1; p <= hi; ++p) {
    if (line.sectionsAt(p) != reference) {
      ++k;
      total += (line.station[p].km - base) / static_cast<float>(line.sectionSpeed[k]);
      base = line.station[p].km;
      // The section after p is the one p shares with its successor; with two
      // marked stations side by side that is not the successor's whole mask.
      reference = line.sectionsAt(p) & line.sectionsAt(p + 1);
    }
  }
  float rest = line.station[hi].km - base;
  if (rest != 0.0f) total += rest / static_cast<float>(line.sectionSpeed[k + 1]);
  return total;
}

}  // namespace senrok
