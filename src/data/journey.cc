/*
 * Looks up a leg's end stations by line number and position; the references point into the tables
 * passed in.
 */
#include "data/journey.h"

namespace senrok {

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
