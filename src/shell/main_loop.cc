#include "shell/main_loop.h"

#include <memory>
#include <optional>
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
  std::unique_ptr<OpenDestination> destination = console.destinations.open(output);
  Sink sink(console.screen, *destination);
  switch (choice) {
    case kDirectInput:
      queryTwoStations(console.screen, console.keyboard, search, sink, console.buzzer, stations);
      break;
    case kMajorCitySweep:
      sweepMajorCities(tables, search, sink, console.keyboard, console.buzzer);
      break;
    case kAllLines:
      listAllLines(tables, sink, console.keyboard, console.buzzer);
      break;
  }
  // A failed print job is told after the cycle's own end, so neither the
  // mode nor "Hit any key " is cut short by the printer.
  std::optional<PrintFailed> printFailure;
  try {
    destination->close();
  } catch (const PrintFailed& failure) {
    printFailure = failure;
  }
  while (!console.keyboard.pollKey().empty()) {
  }
  if (choice != kDirectInput) {
    console.screen.setColour(kRed);
    console.screen.write("Hit any key ");
    console.keyboard.waitKey();
    console.screen.setColour(kWhite);
  }
  if (printFailure) throw *printFailure;
}

}  // namespace

void mainLoop(const RailwayTables& tables, JourneySearch& search, StationLookup& stations,
              Console& console) {
  OutputName output;
  auto menu = [&] {
    return showMenu(console.screen, console.keyboard, tables.asOfText, output, console.destinations);
  };
  int choice = menu();
  while (choice != kQuit) {
    try {
      runMenuCycle(choice, tables, search, stations, console, output);
    } catch (const PrintFailed& failure) {
      reportPrintFailure(console.screen, console.timer, failure.reason());
    } catch (const SenrokError&) {
      reportMenuCycleError(console.screen, console.timer, output);
    } catch (const std::bad_alloc&) {  // text storage exhausted, like any error of the cycle
      reportMenuCycleError(console.screen, console.timer, output);
    }
    choice = menu();
  }
}

}  // namespace senrok
