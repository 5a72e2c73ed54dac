#include "data/journey.h"

#include "data/stretch.h"

namespace senrok {

Journey journeyOf(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours) {
  Journey journey;
  detail::sumLegs(journey, legs, changeHours, [&](int, const Leg& leg) {
    const Line& line = tables.line[leg.line.value];
    return LegTotals{stretchKm(line, leg.board.value, leg.alight.value),
                     stretchHours(line, leg.board.value, leg.alight.value)};
  });
  return journey;
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
