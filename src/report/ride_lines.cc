#include "report/ride_lines.h"

#include "common/mask.h"
#include "common/numbers.h"
#include "common/sjis.h"
#include "data/fare.h"
#include "data/stretch.h"

namespace senrok {
namespace {

const Text kVia = sj("経由の");
const Text kTrainSuffix = sj("号");
const Text kBy = sj("にて");
const Text kDash = sj("－");
const Text kBetween = sj("間は、");
const Text kDistance = sj("距離は");
const Text kDuration = sj("所要時間は約");
const Text kFare = sj("運賃は");
const Text kYen = sj("円");

}  // namespace

Text rideDescription(const RailwayTables& tables, const Leg& leg) {
  const Line& l = tables.line[leg.line.value];
  Text trains = trainsOverStretch(l, leg.board.value, leg.alight.value);
  if (!trains.empty()) trains += kTrainSuffix;
  if (l.kind == kKindShinkansen) return l.name + trains + kBy;
  return l.name + kVia + tables.kindName[l.kind] + trains + kBy;
}

void printRideLine(Sink& sink, const RailwayTables& tables, const Leg& leg) {
  sink.line(boardingStation(tables, leg).stationName + kDash +
            alightingStation(tables, leg).stationName + kBetween + rideDescription(tables, leg));
}

HoursMinutes hoursAndMinutes(float hours) {
  int h = floorToInt(hours);
  int m = realToInt((hours - static_cast<float>(h)) * 60.0f);
  if (m > 59) {
    h += 1;
    m -= 60;
  }
  return {h, m};
}

void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours) {
  HoursMinutes time = hoursAndMinutes(hours);
  sink.part(kDistance + writeMask(kDistanceMask, {km}), kMagenta);
  sink.line(kDuration + writeMask(kTimeMask, {time.hours, time.minutes}), kMagenta);
  if (tables.hasFares) printFare(sink, tables, km);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  if (!yen) return;
  sink.line(kFare + writeMask(kFareMask, {static_cast<int>(*yen)}) + kYen, kRed);
}

}  // namespace senrok
