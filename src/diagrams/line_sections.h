// A line's sections as its station masks give them, and the runs of
// consecutive sections that a train's mask holds.
#pragma once

#include <vector>

#include "data/railway_tables.h"

namespace senrok::diagrams {

struct Section {
  int number = 0;           // 1.., the index of its speed
  int first = 0, last = 0;  // positions of its first and last station
};

// Every section that some station of the line lies in, in order: section n
// runs from the first to the last station whose mask holds bit n-1, so a
// marked station closes one section and opens the next.
std::vector<Section> sectionsOf(const Line& line);

struct SectionRun {
  int from = 0, to = 0;  // section numbers, from <= to
};

// The runs of consecutive sections among `sections` whose bits `mask`
// holds; a bit of a section the line does not have is left out.
std::vector<SectionRun> runsOf(int mask, const std::vector<Section>& sections);

}  // namespace senrok::diagrams
