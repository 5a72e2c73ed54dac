// Mode 1: pairs of stations typed at two prompts on one row, each answered
// by the journey search, until an empty departure.
#pragma once

#include <vector>

#include "data/station_lookup.h"
#include "output/sink.h"
#include "search/journey_search.h"
#include "services/console_screen.h"
#include "services/destinations.h"
#include "services/keyboard.h"
#include "services/timer.h"

namespace senrok {

// "駅１：" from column 1; after the departure is typed, "駅２：" from column
// 42 of the same row. `stations` are what Tab completes at both prompts and
// what the help after a miss suggests. Each pair asked is noted on
// `destination`, when given, for its pages' margin.
void queryTwoStations(ConsoleScreen& screen, Keyboard& keyboard, JourneySearch& search, Sink& sink,
                      Buzzer& buzzer, StationLookup& stations,
                      OpenDestination* destination = nullptr);

}  // namespace senrok
