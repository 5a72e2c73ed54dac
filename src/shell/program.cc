#include "shell/program.h"

#include <memory>

#include "common/error.h"
#include "data/loader.h"
#include "platform/destinations.h"
#include "search/journey_search.h"
#include "shell/end_program.h"
#include "shell/error_report.h"
#include "shell/main_loop.h"

namespace senrok {
namespace {

void startUpScreen(const CommandLine& commandLine, RailwayTables& tables, Console& console) {
  console.screen.setBackground(commandLine.blackBackground ? Background::black : Background::darkBlue);
  tables.fareEnabled = commandLine.fareEnabled ? 1 : 0;
  console.screen.setColour(kWhite);
  console.screen.clear();
}

}  // namespace

ProgramEnd runProgram(const CommandLine& commandLine, const std::optional<std::string>& dat,
                      FileSource& files, Console& console) {
  Text outputName = kPrinterName;
  auto tables = std::make_unique<RailwayTables>();
  try {
    startUpScreen(commandLine, *tables, console);
    try {
      loadRailwayData(*tables, commandLine.tail, dat, files);
    } catch (const LoadError& error) {
      if (error.region() == ErrorRegion::none) throw;
      reportLoadError(console.screen, console.timer, error);
      endProgram(console.screen, console.buzzer);
      return {0, true};
    }
    JourneySearch search(*tables);
    mainLoop(*tables, search, console, outputName);
    endProgram(console.screen, console.buzzer);
  } catch (const SenrokError& error) {
    return {error.number()};
  }
  return {};
}

}  // namespace senrok
