#include "report/line_listing.h"

#include "common/mask.h"
#include "common/numbers.h"
#include "common/pause.h"
#include "common/sjis.h"
#include "data/stretch.h"

namespace senrok {
namespace {

const Text kSpeedOpen = sj("[平均時速：");
const Text kOf = sj("の　");
const Text kStationSuffix = sj("駅");

// The distance from the first to the last station over the ride time of the
// whole line; 0 where that is undefined (fewer than two stations, or a ride
// time of 0).
int averageSpeed(const Line& line) {
  if (line.stationCount < 2) return 0;
  float hours = stretchHours(line, 1, line.stationCount);
  if (hours == 0.0f) return 0;
  return realToInt((line.station[line.stationCount].km - line.station[1].km) / hours);
}

void tickAndMaybePause(Keyboard& keyboard, Buzzer& buzzer) {
  buzzer.tone(10);
  pauseIfRequested(keyboard, keyboard.pollKey());
}

}  // namespace

void listAllLines(const RailwayTables& tables, Sink& sink, Keyboard& keyboard, Buzzer& buzzer) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    Text trains = line.trainName[1];
    for (int k = 2; k <= kMaxTrains && !line.trainName[k].empty(); ++k) {
      trains += kTrainSeparator + line.trainName[k];
    }
    sink.line("---- " + line.name + "(" + tables.kindName[line.kind] + trains + kSpeedOpen +
                  writeMask(kSpeedMask, {averageSpeed(line)}) + "km/h]) ----",
              tables.kindColor[line.kind]);
    tickAndMaybePause(keyboard, buzzer);
    for (int s = 1; s <= line.stationCount; ++s) {
      const Station& station = line.station[s];
      sink.line(writeMask(kStationRowMask, {L, s, station.km}) + station.placeName + kOf +
                station.stationName + kStationSuffix);
      tickAndMaybePause(keyboard, buzzer);
    }
  }
}

}  // namespace senrok
