// Places labels along one axis so that no two come closer than a gap,
// each as near to where it wants to be as the others allow.
#pragma once

#include <vector>

namespace senrok::diagrams {

// Positions for labels that want to stand at `wanted` (in any order), at
// least `gap` apart and within [low, high] where the span allows; the
// result is in the order of `wanted`. Labels that crowd each other move
// apart as a group centred where they wanted to be.
std::vector<double> spreadLabels(const std::vector<double>& wanted, double gap, double low,
                                 double high);

}  // namespace senrok::diagrams
