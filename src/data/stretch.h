// Operations on a stretch of one line: the part between two of its
// stations, ridden without a change.
#pragma once

#include <vector>

#include "base/function_ref.h"
#include "data/railway_tables.h"

namespace senrok {

// The train slots (1-based) of the trains that run over the whole stretch
// between positions a and b (either order), in slot order; maybe none.
std::vector<int> trainSlotsOverStretch(const Line& line, int a, int b);
// The same slots one at a time, with no storage obtained.
void forEachTrainSlotOverStretch(const Line& line, int a, int b, FunctionRef<void(int)> visit);

// The names of those trains joined by "・"; maybe empty.
Text trainsOverStretch(const Line& line, int a, int b);

// The kilometres between positions a and b.
float stretchKm(const Line& line, int a, int b);

// Hours for riding the stretch: each piece that lies in one section takes
// its length over that section's speed.
float stretchHours(const Line& line, int a, int b);

}  // namespace senrok
