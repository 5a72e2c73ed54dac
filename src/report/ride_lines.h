// The lines that describe a reported journey: a ride line for each leg and
// the totals line with distance, time and (when fares are on) the fare.
#pragma once

#include "data/journey.h"
#include "data/railway_tables.h"
#include "data/stretch_index.h"
#include "output/sink.h"

namespace senrok {

struct RideWords;  // the fixed texts of these lines

// The ride descriptions of the loaded lines: the trains over a stretch
// come from the stretch index, worked out once.
class RideWriter {
 public:
  // `tables` and `stretches` must outlive this and stay unchanged.
  RideWriter(const RailwayTables& tables, const StretchIndex& stretches);

  // As a part of the open line: the line name, "経由の" and the kind name
  // unless the line is of the kind 新幹線, the trains over the leg's
  // stretch with "号", and "にて".
  void writeDescription(Sink& sink, const Leg& leg) const;
  // "<boarding>－<alighting>間は、" and the ride description, on both sides.
  void printRideLine(Sink& sink, const Leg& leg) const;
  // What printTotals(sink, tables, km, hours) writes.
  void printTotals(Sink& sink, float km, float hours) const;

 private:
  const RailwayTables& tables_;
  const StretchIndex& stretches_;
  const RideWords& words_;
};

// A ride time as the totals line gives it: the whole hours and the minutes
// rounded, 60 minutes carried into the hours.
struct HoursMinutes {
  int hours = 0;
  int minutes = 0;
};
HoursMinutes hoursAndMinutes(float hours);

// "距離は" with the distance, "所要時間は約" with hours and minutes, then
// the fare line when the tables have fares.
void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours);

// "運賃は", the fare and "円" in red on the screen; no line when the
// distance lies beyond the fare table.
void printFare(Sink& sink, const RailwayTables& tables, float km);

}  // namespace senrok
