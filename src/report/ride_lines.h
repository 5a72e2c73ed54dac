// The lines that describe a reported journey: a ride line for each leg and
// the totals line with distance, time and (when fares are on) the fare.
#pragma once

#include "common/sink.h"
#include "data/journey.h"
#include "data/railway_tables.h"

namespace senrok {

// As a part of the open line: the line name, "経由の" and the kind name
// unless the line is of the kind 新幹線, the trains over the leg's stretch
// with "号", and "にて".
void writeRideDescription(Sink& sink, const RailwayTables& tables, const Leg& leg);

// "<boarding>－<alighting>間は、" and the ride description, on both sides.
void printRideLine(Sink& sink, const RailwayTables& tables, const Leg& leg);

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
