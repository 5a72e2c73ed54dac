// The listing of every line: heading with kind, trains and average speed,
// then a row per station.
#pragma once

#include "common/keyboard.h"
#include "common/sink.h"
#include "common/timer.h"
#include "data/railway_tables.h"

namespace senrok {

// After every row a tone of length 10 and the S-key pause check.
void listAllLines(const RailwayTables& tables, Sink& sink, Keyboard& keyboard, Buzzer& buzzer);

}  // namespace senrok
