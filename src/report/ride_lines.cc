#include "report/ride_lines.h"

#include "common/mask.h"
#include "common/numbers.h"
#include "common/sjis.h"
#include "data/fare.h"
#include "search/stretch.h"

namespace senrok {
namespace {

const Text kVia = sj("経由の");
const Text kTrainSuffix = sj("号");
const Text kBy = sj("にて");
const Text kShinkansenName = sj("新幹線");
const Text kDash = sj("－");
const Text kBetween = sj("間は、");
const Text kDistance = sj("距離は");
const Text kDuration = sj("所要時間は約");
const Text kFare = sj("運賃は");
const Text kYen = sj("円");

}  // namespace

Text rideDescription(const RailwayTables& tables, int line, int a, int b, bool shinkansen) {
  const Line& l = tables.line[line];
  Text trains = trainsOverStretch(l, a, b);
  if (!trains.empty()) trains += kTrainSuffix;
  if (shinkansen) return l.name + trains + kBy;
  return l.name + kVia + tables.kindName[l.kind] + trains + kBy;
}

void printRideLine(Sink& sink, const RailwayTables& tables, int line, int a, int b) {
  const Line& l = tables.line[line];
  bool shinkansen = tables.kindName[l.kind] == kShinkansenName;
  sink.line(l.station[a].stationName + kDash + l.station[b].stationName + kBetween +
            rideDescription(tables, line, a, b, shinkansen));
}

HoursMinutes printedTime(float hours) {
  int h = floorToInt(hours);
  int m = realToInt((hours - static_cast<float>(h)) * 60.0f);
  if (m > 59) {
    h += 1;
    m -= 60;
  }
  return {h, m};
}

void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours) {
  HoursMinutes time = printedTime(hours);
  Text distance = kDistance + writeMask(kDistanceMask, {km});
  Text duration = kDuration + writeMask(kTimeMask, {time.hours, time.minutes});
  Screen& screen = sink.screen();
  screen.setColour(kMagenta);
  screen.write(distance);
  sink.destination().write(distance);
  sink.screenLine(duration);
  screen.setColour(kWhite);
  sink.destinationLine(duration);
  if (tables.fareEnabled == 1) printFare(sink, tables, km);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  if (!yen) return;
  sink.colouredLine(kRed, kFare + writeMask(kFareMask, {static_cast<int>(*yen)}) + kYen);
}

}  // namespace senrok
