/*
 * Searches each unordered pair of cities once, hands over the answer, and only then polls the
 * keyboard, so the pair during which escape was pressed is still reported in full.
 */
#include "shell/sweep.h"

#include "output/pause.h"

namespace senrok {

void sweepMajorCities(const RailwayTables& tables, JourneySearch& search, Sink& sink,
                      Keyboard& keyboard, Buzzer& buzzer) {
  sweepMajorCities(tables, search, sink, keyboard, buzzer, [](const QueryAnswer&) {});
}

void sweepMajorCities(const RailwayTables& tables, JourneySearch& search, Sink& sink,
                      Keyboard& keyboard, Buzzer& buzzer,
                      FunctionRef<void(const QueryAnswer&)> answered) {
  for (int i = 1; i <= kMajorCityCount; ++i) {
    // Starting at i + 1 leaves out a city paired with itself and the reverse direction; 30 cities
    // give 435 pairs.
    for (int j = i + 1; j <= kMajorCityCount; ++j) {
      Text departure = tables.majorCity[i];
      Text arrival = tables.majorCity[j];
      answered(search.searchJourney(departure, arrival, sink, buzzer));
      Text key = keyboard.pollKey();
      if (key == Text(1, kEscapeKey)) {
        buzzer.tone(10);
        // Putting both counters at the limit ends the inner and the outer loop together.
        i = j = kMajorCityCount;
      }
      pauseIfRequested(keyboard, key);
    }
  }
}

}  // namespace senrok
