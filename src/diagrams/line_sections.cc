/*
 * Turns the section bits held by a line's stations into station ranges, then walks such ranges in
 * order to join the ones a train's mask selects into runs.
 */
#include "diagrams/line_sections.h"

namespace senrok::diagrams {

std::vector<Section> sectionsOf(const Line& line) {
  std::vector<Section> sections;
  for (int n = 1; n <= kMaxSections; ++n) {
    unsigned bit = 1u << (n - 1);
    Section s{n, 0, 0};
    for (int p = 1; p <= line.stationCount; ++p) {
      if (static_cast<unsigned>(line.station[p].sections) & bit) {
        if (s.first == 0) s.first = p;
        s.last = p;
      }
    }
    if (s.first != 0) sections.push_back(s);
  }
  return sections;
}

std::vector<SectionRun> runsOf(int mask, const std::vector<Section>& sections) {
  std::vector<SectionRun> runs;
  for (const Section& s : sections) {
    if ((static_cast<unsigned>(mask) & (1u << (s.number - 1))) == 0) continue;
    // Mask 5 over sections 1, 2 and 3 skips 2, so 3 finds a run ending at 1 and starts its own.
    if (!runs.empty() && runs.back().to == s.number - 1) {
      runs.back().to = s.number;
    } else {
      runs.push_back({s.number, s.number});
    }
  }
  return runs;
}

}  // namespace senrok::diagrams
