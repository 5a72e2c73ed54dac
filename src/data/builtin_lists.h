// The train kinds and the 30 major cities, part of the program itself.
#pragma once

#include "data/railway_tables.h"

namespace senrok {

// Reads the built-in rows with the item rules into kindName, kindColor and
// majorCity.
void fillBuiltinTables(RailwayTables& tables);

}  // namespace senrok
