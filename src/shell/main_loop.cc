/*
 * Repeats the menu and the chosen mode until the menu returns kQuit. A mode writes through a Sink
 * built on the screen and the opened destination. The output name and the print notices outlive
 * the cycles: the menu changes the one, and the other remembers what was already told. An error
 * thrown in a cycle unwinds to the loop, which reports it and shows the menu again.
 */
#include "shell/main_loop.h"

#include <memory>
#include <new>

#include "base/error.h"
#include "report/line_listing.h"
#include "shell/error_report.h"
#include "shell/menu.h"
#include "shell/sweep.h"
#include "shell/two_station_query.h"

namespace senrok {
namespace {

void runMenuCycle(int choice, const RailwayTables& tables, JourneySearch& search,
                  StationLookup& stations, Console& console, const OutputName& output) {
  // Opened before the mode starts, so a file that cannot be opened ends the cycle with nothing
  // computed.
  std::unique_ptr<OpenDestination> destination = console.destinations.open(output);
  destination->noteAsOf(tables.asOfText);
  Sink sink(console.screen, *destination);
  switch (choice) {
    case kDirectInput:
      queryTwoStations(console.screen, console.keyboard, search, sink, console.buzzer, stations,
                       destination.get());
      break;
    case kMajorCitySweep:
      sweepMajorCities(tables, search, sink, console.keyboard, console.buzzer);
      break;
    case kAllLines: listAllLines(tables, sink, console.keyboard, console.buzzer); break;
  }
  // A print job is handed over here and told of on the menu.
  destination->close();
  // Drops the keys typed ahead during the mode; one left over would answer the prompt below or
  // choose from the next menu.
  while (!console.keyboard.pollKey().empty()) {
  }
  if (choice != kDirectInput) {
    console.screen.setColour(kRed);
    console.screen.write("Hit any key ");
    console.keyboard.waitKeyScrollingBack();  // the keys that scroll read back the output
    console.screen.setColour(kWhite);
  }
}

}  // namespace

void mainLoop(const RailwayTables& tables, JourneySearch& search, StationLookup& stations,
              Console& console) {
  OutputName output;
  PrintNotices notices(console.destinations, console.screen);
  auto menu = [&] {
    return showMenu(console.screen, console.keyboard, tables.asOfText, output, console.destinations,
                    &notices);
  };
  int choice = menu();
  while (choice != kQuit) {
    // The menu call stays outside the try, so an error there goes on to the caller.
    try {
      runMenuCycle(choice, tables, search, stations, console, output);
    } catch (const SenrokError&) {
      reportMenuCycleError(console.screen, console.timer, output);
    } catch (const std::bad_alloc&) {  // text storage exhausted, like any error of the cycle
      reportMenuCycleError(console.screen, console.timer, output);
    }
    choice = menu();
  }
}

}  // namespace senrok
