/*
 * Fills a journey from its legs and looks up the stations where a leg begins and ends.
 */
#include "data/journey.h"

namespace senrok {

void setJourney(Journey& journey, float changeHours, std::initializer_list<CountedLeg> legs) {
  // The change hours go in first and the legs follow in order, because float addition rounds at
  // each step and another order could change the total.
  float km = 0, hours = changeHours;
  int count = 0;
  for (const CountedLeg& counted : legs) {
    km = km + counted.own.km;
    hours = hours + counted.own.hours;
    journey.legs[static_cast<size_t>(count++)] = counted.leg;
  }
  journey.legCount = count;
  journey.km = km;
  journey.hours = hours;
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
