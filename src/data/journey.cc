#include "data/journey.h"

#include "data/stretch.h"

namespace senrok {

Journey journeyOf(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours) {
  Journey journey;
  for (const Leg& leg : legs) {
    const Line& line = tables.line[leg.line.value];
    journey.km = journey.km + stretchKm(line, leg.board.value, leg.alight.value);
    journey.hours = journey.hours + stretchHours(line, leg.board.value, leg.alight.value);
    if (journey.legCount == 0) journey.hours = journey.hours + changeHours;
    journey.legs[static_cast<size_t>(journey.legCount++)] = leg;
  }
  return journey;
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
