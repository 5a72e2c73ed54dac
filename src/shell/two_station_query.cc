#include "shell/two_station_query.h"

#include "common/sjis.h"
#include "shell/prompt.h"

namespace senrok {
namespace {

constexpr int kArrivalColumn = 42;

}  // namespace

void queryTwoStations(ConsoleScreen& screen, Keyboard& keyboard, JourneySearch& search, Sink& sink,
                      Buzzer& buzzer) {
  static const Text kDeparturePrompt = sj("駅１：");
  static const Text kArrivalPrompt = sj("駅２：");
  Text departure = promptForItem(screen, keyboard, kDeparturePrompt);
  while (!departure.empty()) {
    // Back up to the row the departure was typed on, beside it.
    screen.write(Text(1, kCursorUp));
    screen.moveTo(screen.cursorRow(), kArrivalColumn);
    Text arrival = promptForItem(screen, keyboard, kArrivalPrompt);
    search.searchJourney(departure, arrival, sink, buzzer);
    departure = promptForItem(screen, keyboard, kDeparturePrompt);
  }
}

}  // namespace senrok
