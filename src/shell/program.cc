/*
 * Runs the program from the start-up screen through loading to the end, and turns whatever happens
 * into a ProgramEnd. A load error that has a region is shown on the screen and followed by the
 * normal end. Other errors that reach this level become an error number for the caller.
 */
#include "shell/program.h"

#include <memory>
#include <new>

#include "base/error.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "data/station_readings.h"
#include "search/journey_search.h"
#include "shell/end_program.h"
#include "shell/error_report.h"
#include "shell/main_loop.h"

namespace senrok {
namespace {

void startUpScreen(const CommandLine& commandLine, Console& console) {
  console.screen.setBackground(commandLine.blackBackground ? Background::black
                                                           : Background::darkBlue);
  console.screen.setColour(kWhite);
  console.screen.clear();
}

}  // namespace

ProgramEnd runProgram(const CommandLine& commandLine, const std::optional<std::string>& dat,
                      FileSource& files, Console& console, BeyondTwoChanges beyond) {
  auto tables = std::make_unique<RailwayTables>();
  try {
    startUpScreen(commandLine, console);
    try {
      DataPaths paths = loadRailwayData(*tables, loadOptionsOf(commandLine, dat), files);
      // The fare table too when fares are off: a later start may read it.
      console.destinations.keepDataFiles({paths.routeFileName, paths.fareFileName});
    } catch (const LoadError& error) {
      // Without a region the error has no message of its own for the screen; the rethrow takes it
      // to the handlers of the outer try.
      if (error.region() == ErrorRegion::none) throw;
      reportLoadError(console.screen, console.timer, error);
      endProgram(console.screen, console.buzzer);
      // No error number, as the user has seen the report; loadFailed still makes the exit status a
      // failure.
      return {kNoError, true, loadFailureLine(error)};
    }
    JourneySearch search(*tables, beyond);
    StationLookup stations =
        stationLookupOf(*tables, directoryNameOf(dat), files, console.dictionary);
    mainLoop(*tables, search, stations, console);
    endProgram(console.screen, console.buzzer);
  } catch (const SenrokError& error) {
    // endProgram is not run on this path.
    return {error.number(), false, {}};
  } catch (const std::bad_alloc&) {
    return {kOutOfStringSpace, false, {}};
  }
  return {};
}

ExitStatus exitStatusOf(const ProgramEnd& end) {
  return end.errorNumber != kNoError || end.loadFailed ? ExitStatus::failure : ExitStatus::success;
}

}  // namespace senrok
