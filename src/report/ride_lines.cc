/*
 * Writes the text of a reported journey to a sink: a line for each ride, then distance and time,
 * and the fare where the tables have fares. printRideLine puts the two stations on the open line,
 * lets writeDescription add the rest and then ends the line, so writeDescription alone leaves it
 * open. Both forms of printTotals go through putTotals, so they write the same. The fixed texts
 * are one object that all of these share.
 */
#include "report/ride_lines.h"

#include <bit>

#include "data/fare.h"
#include "data/stretch.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/sjis.h"

namespace senrok {

// Made on first use, so that nothing is converted before it is needed.
struct RideWords {
  Text via = sj("経由の");
  Text by = sj("にて");
  Text trainsBy = sj("号にて");
  Text dash = sj("－");
  Text between = sj("間は、");
  // "距離は", the distance, "所要時間は約" and the time.
  Mask totals{sj("距離は") + Text(kDistanceMask) + sj("所要時間は約") + Text(kTimeMask)};
  Text fare = sj("運賃は");
  Text yen = sj("円");
  Text separator = sj("・");
};

namespace {

const RideWords& words() {
  // A static local lives until the program ends, so the reference that each RideWriter keeps stays
  // valid.
  static const RideWords w;
  return w;
}

void putTotals(Sink& sink, const RailwayTables& tables, const RideWords& w, float km, float hours) {
  HoursMinutes time = hoursAndMinutes(hours);
  sink.line(w.totals, {km, time.hours, time.minutes}, kMagenta);
  if (tables.hasFares) printFare(sink, tables, km);
}

}  // namespace

RideWriter::RideWriter(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches), words_(words()) {}

void RideWriter::writeDescription(Sink& sink, const Leg& leg) const {
  const RideWords& w = words_;
  const Line& l = tables_.line[leg.line.value];
  sink.part(l.name);
  if (l.kind != kKindShinkansen) {
    sink.part(w.via);
    sink.part(tables_.kindName[l.kind]);
  }
  // "号" follows the trains' text unless that is empty.
  TrainSlots slots = stretches_.trainSlots(leg.line.value, leg.board.value, leg.alight.value);
  // Clearing the lowest set bit leaves something only when two or more trains are set: 0b101
  // leaves 0b100, but 0b100 leaves 0.
  bool wroteTrains = (slots & (slots - 1)) != 0;  // a separator at least
  for (bool first = true; slots != 0; slots &= slots - 1, first = false) {
    // Bit 0 stands for train 1, so 0b101 names trains 1 and 3.
    int k = std::countr_zero(slots) + 1;
    if (!first) sink.part(w.separator);
    sink.part(l.trainName[k]);
    wroteTrains = wroteTrains || !l.trainName[k].empty();
  }
  sink.part(wroteTrains ? w.trainsBy : w.by);
}

void RideWriter::printRideLine(Sink& sink, const Leg& leg) const {
  const RideWords& w = words_;
  sink.part(boardingStation(tables_, leg).stationName);
  sink.part(w.dash);
  sink.part(alightingStation(tables_, leg).stationName);
  sink.part(w.between);
  writeDescription(sink, leg);
  sink.endLine();
}

HoursMinutes hoursAndMinutes(float hours) {
  int h = floorToInt(hours);
  int m = realToInt((hours - static_cast<float>(h)) * 60.0f);
  // Rounding can reach 60: 1.9999 hours leaves about 59.99 minutes, which become 60 and are
  // carried to give 2:00.
  if (m > 59) {
    h += 1;
    m -= 60;
  }
  return {h, m};
}

void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours) {
  putTotals(sink, tables, words(), km, hours);
}

void RideWriter::printTotals(Sink& sink, float km, float hours) const {
  putTotals(sink, tables_, words_, km, hours);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  // Leaves before the first part is written, so that no begun line stays in the sink.
  if (!yen) return;
  sink.part(words().fare, kRed);
  sink.part(reportMasks().fare, {static_cast<int>(*yen)});
  sink.line(words().yen);
}

}  // namespace senrok
