// The major-city sweep: every pair of the 30 major cities, first city
// earlier in the list, in list order.
#pragma once

#include "base/function_ref.h"
#include "data/railway_tables.h"
#include "output/sink.h"
#include "search/journey_search.h"
#include "services/keyboard.h"
#include "services/timer.h"

namespace senrok {

// After each pair one key is taken without waiting: the escape key ends the
// sweep after a tone of length 10, S holds it until the next key.
void sweepMajorCities(const RailwayTables& tables, JourneySearch& search, Sink& sink,
                      Keyboard& keyboard, Buzzer& buzzer);
// The same, handing each pair's answer to `answered` once it is reported.
void sweepMajorCities(const RailwayTables& tables, JourneySearch& search, Sink& sink,
                      Keyboard& keyboard, Buzzer& buzzer,
                      FunctionRef<void(const QueryAnswer&)> answered);

}  // namespace senrok
