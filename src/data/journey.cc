#include "data/journey.h"

#include "data/stretch.h"

namespace senrok {

namespace {

// `totalsOf(n, leg)` gives the totals of leg n.
template <typename TotalsOf>
Journey sumLegs(std::initializer_list<Leg> legs, float changeHours, TotalsOf&& totalsOf) {
  Journey journey;
  for (const Leg& leg : legs) {
    LegTotals own = totalsOf(journey.legCount, leg);
    journey.km = journey.km + own.km;
    journey.hours = journey.hours + own.hours;
    if (journey.legCount == 0) journey.hours = journey.hours + changeHours;
    journey.legs[static_cast<size_t>(journey.legCount++)] = leg;
  }
  return journey;
}

}  // namespace

Journey journeyOf(const RailwayTables& tables, std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(legs, changeHours, [&](int, const Leg& leg) {
    const Line& line = tables.line[leg.line.value];
    return LegTotals{stretchKm(line, leg.board.value, leg.alight.value),
                     stretchHours(line, leg.board.value, leg.alight.value)};
  });
}

Journey journeyOf(const StretchIndex& stretches, std::initializer_list<Leg> legs, float changeHours) {
  return sumLegs(legs, changeHours, [&](int, const Leg& leg) { return legTotals(stretches, leg); });
}

Journey journeyOf(std::initializer_list<Leg> legs, std::initializer_list<LegTotals> totals, float changeHours) {
  return sumLegs(legs, changeHours, [&](int n, const Leg&) { return totals.begin()[n]; });
}

const Station& boardingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.board.value];
}

const Station& alightingStation(const RailwayTables& tables, const Leg& leg) {
  return tables.line[leg.line.value].station[leg.alight.value];
}

}  // namespace senrok
