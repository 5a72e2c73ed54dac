// The texts the drawings write, in UTF-8 for the canvas.
#pragma once

#include <string>

#include "data/railway_tables.h"

namespace senrok::diagrams {

// A name cut to this many half-width cells (an ellipsis included), so that
// one odd name cannot push a line off its page.
inline constexpr int kLongestName = 40;

// Shift-JIS to UTF-8, cut after kLongestName cells with "…".
std::string shownName(const Text& sjis);

// The station's name, followed by its place name in brackets where the two
// differ: "新大阪(大阪)".
std::string stationLabel(const Station& station);

}  // namespace senrok::diagrams
