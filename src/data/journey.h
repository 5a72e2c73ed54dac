// A journey over the network as the searches find it: up to seven legs
// (three within two changes), each a ride on one line from a boarding to
// an alighting position, and the totals that the reports print.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "data/railway_tables.h"
#include "data/stretch_index.h"
#include "text/text.h"

namespace senrok {

// A line number, 1..lineCount, and a station position on a line, 1..30.
struct LineId {
  int value = 0;
  friend bool operator==(LineId, LineId) = default;
};
struct Position {
  int value = 0;
  friend bool operator==(Position, Position) = default;
};

struct Leg {
  LineId line;
  Position board;
  Position alight;
};

// The most changes a search beyond two changes looks for.
inline constexpr int kMaxChanges = 6;
inline constexpr int kMaxLegs = kMaxChanges + 1;

struct Journey {
  std::array<Leg, kMaxLegs> legs{};  // those after legCount are not read
  int legCount = 0;
  float km = 0;     // summed leg by leg in single precision
  float hours = 0;  // with the change allowance where the search adds it

  const Leg& leg(int n) const { return legs[static_cast<size_t>(n - 1)]; }  // 1-based
  const Leg* begin() const { return legs.data(); }
  const Leg* end() const { return legs.data() + legCount; }
};

// A leg's own distance and hours.
struct LegTotals {
  float km = 0;
  float hours = 0;
};
inline LegTotals legTotals(const StretchIndex& stretches, const Leg& leg) {
  return {stretches.km(leg.line.value, leg.board.value, leg.alight.value),
          stretches.hours(leg.line.value, leg.board.value, leg.alight.value)};
}

// A leg with its own totals, as a journey is set from it.
struct CountedLeg {
  Leg leg;
  LegTotals own;
};

// Sets `journey`, where the searches keep it, to `legs` (one to seven)
// with the distance and time summed leg by leg in single precision;
// `changeHours` is added to the first leg's time.
void setJourney(Journey& journey, float changeHours, std::initializer_list<CountedLeg> legs);

// The boarding and the alighting station of a leg.
const Station& boardingStation(const RailwayTables& tables, const Leg& leg);
const Station& alightingStation(const RailwayTables& tables, const Leg& leg);

// How a reported journey was found and which block of the answer it is.
enum class JourneyKind { through, oneChange, twoChanges, moreChanges };
enum class Pattern {
  through,  // a through train: every carrying line is reported
  only,     // the fastest change pattern is also the shortest
  fastest,
  shortest,
};

struct ReportedJourney {
  JourneyKind kind = JourneyKind::through;
  Pattern pattern = Pattern::through;
  Journey journey;
};

// Everything one query answered, in the order of its report.
struct QueryAnswer {
  Text departure, arrival;
  bool sameStations = false;  // refused; nothing was searched
  std::vector<ReportedJourney> journeys;
  bool found() const { return !journeys.empty(); }
};

}  // namespace senrok
