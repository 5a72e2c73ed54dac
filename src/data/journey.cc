#include "data/journey.h"

#include "data/stretch.h"

namespace senrok {

namespace {

template <typename Km, typename Hours>
Journey sumLegs(std::initializer_list<Leg> legs, float changeHours, Km&& km, Hours&& hours) {
  Journey journey;
  for (const Leg& leg : legs) {
    journey.km = journey.km + km(leg);
    journey.hours = journey.hours + hours(leg);
    if (journey.legCount == 0) journey.hours = journey.hours + changeHours;
    journey.legs[static_cast<size_t>(journey.legCount++)] = leg;
  }
  return journey;
}

}  // namespace

Journey journeyOf(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(
      legs, changeHours,
      [&](const Leg& leg) { return stretchKm(tables.line[leg.line.value], leg.board.value, leg.alight.value); },
      [&](const Leg& leg) { return stretchHours(tables.line[leg.line.value], leg.board.value, leg.alight.value); });
}

Journey journeyOf(const StretchIndex& stretches, std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(
      legs, changeHours, [&](const Leg& leg) { return stretches.km(leg.line.value, leg.board.value, leg.alight.value); },
      [&](const Leg& leg) { return stretches.hours(leg.line.value, leg.board.value, leg.alight.value); });
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
