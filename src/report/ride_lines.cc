#include "report/ride_lines.h"

#include "common/mask.h"
#include "common/numbers.h"
#include "common/sjis.h"
#include "data/fare.h"
#include "data/stretch.h"

namespace senrok {
namespace {

// Made on first use, so that nothing is converted before it is needed.
struct Words {
  Phrase via{"経由の"};
  Phrase trainSuffix{"号"};
  Phrase by{"にて"};
  Phrase dash{"－"};
  Phrase between{"間は、"};
  Phrase distance{"距離は"};
  Phrase duration{"所要時間は約"};
  Phrase fare{"運賃は"};
  Phrase yen{"円"};
  Phrase separator{"・"};
};

const Words& words() {
  static const Words w;
  return w;
}

}  // namespace

void writeRideDescription(Sink& sink, const RailwayTables& tables, const Leg& leg) {
  const Words& w = words();
  const Line& l = tables.line[leg.line.value];
  sink.part(l.name);
  if (l.kind != kKindShinkansen) {
    sink.part(w.via);
    sink.part(tables.kindName[l.kind]);
  }
  // "号" follows the trains' text unless that is empty.
  bool first = true, wroteTrains = false;
  forEachTrainSlotOverStretch(l, leg.board.value, leg.alight.value, [&](int k) {
    const Text& name = l.trainName[k];
    if (!first) sink.part(w.separator);
    sink.part(name);
    wroteTrains = wroteTrains || !first || !name.empty();
    first = false;
  });
  if (wroteTrains) sink.part(w.trainSuffix);
  sink.part(w.by);
}

void printRideLine(Sink& sink, const RailwayTables& tables, const Leg& leg) {
  const Words& w = words();
  sink.part(boardingStation(tables, leg).stationName);
  sink.part(w.dash);
  sink.part(alightingStation(tables, leg).stationName);
  sink.part(w.between);
  writeRideDescription(sink, tables, leg);
  sink.endLine();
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
  const Words& w = words();
  const ReportMasks& masks = reportMasks();
  HoursMinutes time = hoursAndMinutes(hours);
  sink.part(w.distance, kMagenta);
  sink.part(masks.distance, {km});
  sink.part(w.duration);
  sink.part(masks.time, {time.hours, time.minutes});
  sink.endLine();
  if (tables.hasFares) printFare(sink, tables, km);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  if (!yen) return;
  sink.part(words().fare, kRed);
  sink.part(reportMasks().fare, {static_cast<int>(*yen)});
  sink.line(words().yen);
}

}  // namespace senrok
