#include "shell/two_station_query.h"

#include "shell/prompt.h"
#include "shell/station_help.h"
#include "text/sjis.h"

namespace senrok {
namespace {

constexpr int kArrivalColumn = 42;

}  // namespace

void queryTwoStations(ConsoleScreen& screen, Keyboard& keyboard, JourneySearch& search, Sink& sink,
                      Buzzer& buzzer, StationLookup& stations, OpenDestination* destination) {
  static const Text kDeparturePrompt = sj("駅１：");
  static const Text kArrivalPrompt = sj("駅２：");
  // The escape key at either prompt goes back to the menu.
  const LineAids station{LineKind::station, &stations, true};
  Text departure = promptForItem(screen, keyboard, kDeparturePrompt, station);
  while (!departure.empty()) {
    // Back up to the row the departure was typed on, beside it.
    screen.write(Text(1, kCursorUp));
    screen.moveTo(screen.cursorRow(), kArrivalColumn);
    TypedLine typedArrival = promptForTypedItem(screen, keyboard, kArrivalPrompt, station);
    if (typedArrival.cancelled) return;
    Text arrival = typedArrival.sjis;
    if (destination && arrival != departure) destination->noteQuery(departure, arrival);
    const QueryAnswer& answer = search.searchJourney(departure, arrival, sink, buzzer);
    helpWithUnknownNames(screen, answer, stations);
    departure = promptForItem(screen, keyboard, kDeparturePrompt, station);
  }
}

}  // namespace senrok
