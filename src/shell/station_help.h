// Help at the screen after an answer that found nothing: which typed names
// no station has, and names close to them.
#pragma once

#include <vector>

#include "data/journey.h"
#include "data/station_lookup.h"
#include "services/screen.h"

namespace senrok {

// The help's own colour, which no answer uses.
inline constexpr int kHelpColour = kHintColour;
inline constexpr size_t kCloseNamesShown = 5;

// When `answer` found nothing, one line on `screen` alone for the departure
// and one for the arrival when no station of `stations` has it (an empty
// name excepted): that there is no such station, and up to five close
// names, those the typed text reads as or spells first; or else that Tab
// completes names from their readings too. Nothing for a refused pair.
void helpWithUnknownNames(Screen& screen, const QueryAnswer& answer, StationLookup& stations);

}  // namespace senrok
