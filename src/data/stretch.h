// Operations on a stretch of one line: the part between two of its
// stations, ridden without a change.
#pragma once

#include "data/railway_tables.h"

namespace senrok {

// The names of the trains that run over the whole stretch between positions
// a and b (either order), joined by "・" in slot order; maybe empty.
Text trainsOverStretch(const Line& line, int a, int b);

// The kilometres between positions a and b.
float stretchKm(const Line& line, int a, int b);

// Hours for riding the stretch: each piece that lies in one section takes
// its length over that section's speed.
float stretchHours(const Line& line, int a, int b);

}  // namespace senrok
