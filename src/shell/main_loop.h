// The menu cycles: menu, output destination opened, the mode, destination
// closed, waiting keys discarded, and after modes 2 and 3 "Hit any key ".
#pragma once

#include "data/railway_tables.h"
#include "data/station_lookup.h"
#include "search/journey_search.h"
#include "shell/console.h"

namespace senrok {

// Returns when the menu is quit. The output destination is the printer at
// first and whatever the menu chooses after. An error within a cycle is
// reported and the menu comes back with the printer as the destination; a
// print job that failed is told on the menu once it is known. An error
// while the menu is shown is not handled here.
void mainLoop(const RailwayTables& tables, JourneySearch& search, StationLookup& stations,
              Console& console);

}  // namespace senrok
