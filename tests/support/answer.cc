/*
 * Runs one search on recorders made anew for each call, so answers from two finders can be
 * compared without traces of each other. The recorders are read once the search has returned.
 */
#include "support/answer.h"

#include "search/journey_search.h"
#include "support/literal_finder.h"
#include "support/recording_sink.h"
#include "text/sjis.h"

namespace senrok {

Answer ask(const RailwayTables& tables, std::string_view departureUtf8,
           std::string_view arrivalUtf8, Finder finder, BeyondTwoChanges beyond) {
  RecordingScreen screen;
  RecordingDestination destination;
  CountingBuzzer buzzer;
  Sink sink(screen, destination);
  // Only the finder differs between the two forms; beyond reaches both.
  JourneySearch search =
      finder == Finder::literal
          ? JourneySearch(tables, std::make_unique<LiteralFinder>(tables), beyond)
          : JourneySearch(tables, beyond);
  search.searchJourney(sj(departureUtf8), sj(arrivalUtf8), sink, buzzer);
  return Answer{screen.log(), destination.text(), destination.bytes(), buzzer.tones};
}

}  // namespace senrok
