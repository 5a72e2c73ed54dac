/*
 * Prints each line of the network as a heading and a row per station, sending the pieces to the
 * sink one after another. The fixed words around them come from a single shared set. Every
 * finished row, headings included, is followed by a tone and one key poll, which is where the
 * listing can be held.
 */
#include "report/line_listing.h"

#include "data/stretch.h"
#include "output/pause.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Made on first use, so that no converter is opened before it is needed.
struct Words {
  Text rowOpen = "---- ";
  Text kindOpen = "(";
  Text speedOpen = sj("[平均時速：");
  Text rowClose = "km/h]) ----";
  Text separator = kTrainSeparator;
  Text of = sj("の　");
  Text stationSuffix = sj("駅");
};

const Words& words() {
  static const Words w;
  return w;
}

void tickAndMaybePause(Keyboard& keyboard, Buzzer& buzzer) {
  buzzer.tone(10);
  pauseIfRequested(keyboard, keyboard.pollKey());
}

}  // namespace

int averageSpeed(const Line& line) {
  if (line.stationCount < 2) return 0;
  float hours = stretchHours(line, 1, line.stationCount);
  // Stations that all lie at the same kilometre give no ride time, and the division below needs
  // one.
  if (hours == 0.0f) return 0;
  // The first station need not lie at 0 km, so its distance is subtracted.
  return realToInt((line.station[line.stationCount].km - line.station[1].km) / hours);
}

void listAllLines(const RailwayTables& tables, Sink& sink, Keyboard& keyboard, Buzzer& buzzer) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    sink.part(words().rowOpen, tables.kindColor[line.kind]);
    sink.part(line.name);
    sink.part(words().kindOpen);
    sink.part(tables.kindName[line.kind]);
    // The first name is printed even when it is empty. After it the first empty slot ends the
    // list, so "甲・・乙" shows only 甲.
    sink.part(line.trainName[1]);
    for (int k = 2; k <= kMaxTrains && !line.trainName[k].empty(); ++k) {
      sink.part(words().separator);
      sink.part(line.trainName[k]);
    }
    sink.part(words().speedOpen);
    sink.part(reportMasks().speed, {averageSpeed(line)});
    sink.line(words().rowClose);
    tickAndMaybePause(keyboard, buzzer);
    for (int s = 1; s <= line.stationCount; ++s) {
      const Station& station = line.station[s];
      sink.part(reportMasks().stationRow, {L, s, station.km});
      sink.part(station.placeName);
      sink.part(words().of);
      sink.part(station.stationName);
      sink.line(words().stationSuffix);
      tickAndMaybePause(keyboard, buzzer);
    }
  }
}

}  // namespace senrok
