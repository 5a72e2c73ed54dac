// Operations on a stretch of one line: the part between two of its
// stations, ridden without a change.
#pragma once

#include "data/railway_tables.h"

namespace senrok {

// The last position on the line whose station name equals `name` exactly;
// 0 when there is none.
int stationPosition(const Line& line, const Text& name);

// The names of the trains that run over the whole stretch between positions
// a and b (either order), joined by "・" in slot order; maybe empty.
Text trainsOverStretch(const Line& line, int a, int b);

// Hours for riding the stretch: each piece that lies in one section takes
// its length over that section's speed.
float stretchHours(const Line& line, int a, int b);

}  // namespace senrok
