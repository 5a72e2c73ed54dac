// The listing of every line: heading with kind, trains and average speed,
// then a row per station.
#pragma once

#include "data/railway_tables.h"
#include "output/sink.h"
#include "services/keyboard.h"
#include "services/timer.h"

namespace senrok {

// The distance from the first to the last station over the ride time of the
// whole line, as the heading prints it; 0 where that is undefined (fewer than
// two stations, or a ride time of 0).
int averageSpeed(const Line& line);

// After every row a tone of length 10 and the S-key pause check.
void listAllLines(const RailwayTables& tables, Sink& sink, Keyboard& keyboard, Buzzer& buzzer);

}  // namespace senrok
