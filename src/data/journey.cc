#include "data/journey.h"

#include "data/stretch.h"

namespace senrok {

namespace {

template <typename Hours>
Journey sumLegs(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours,
                Hours&& hours) {
  Journey journey;
  for (const Leg& leg : legs) {
    const Line& line = tables.line[leg.line.value];
    journey.km = journey.km + stretchKm(line, leg.board.value, leg.alight.value);
    journey.hours = journey.hours + hours(line, leg);
    if (journey.legCount == 0) journey.hours = journey.hours + changeHours;
    journey.legs[static_cast<size_t>(journey.legCount++)] = leg;
  }
  return journey;
}

}  // namespace

Journey journeyOf(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(tables, legs, changeHours, [](const Line& line, const Leg& leg) {
    return stretchHours(line, leg.board.value, leg.alight.value);
  });
}

Journey journeyOf(const RailwayTables& tables, const StretchTimes& times,
                  std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(tables, legs, changeHours, [&](const Line&, const Leg& leg) {
    return times.hours(leg.line.value, leg.board.value, leg.alight.value);
  });
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
