// Help at the screen after an answer that found nothing: which typed names
// no station has, and names close to them.
#pragma once

#include <vector>

#include "services/screen.h"
#include "data/journey.h"

namespace senrok {

// The help's own colour, which no answer uses.
inline constexpr int kHelpColour = kCyan;
inline constexpr size_t kCloseNamesShown = 5;

// When `answer` found nothing, one line on `screen` alone for the departure
// and one for the arrival when no station of `stationNames` has it (an
// empty name excepted): that there is no such station, and up to five close
// names, or else that Tab completes names. Nothing for a refused pair.
void helpWithUnknownNames(Screen& screen, const QueryAnswer& answer, const std::vector<Text>& stationNames);

}  // namespace senrok
