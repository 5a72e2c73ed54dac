#include "shell/batch.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "common/error.h"
#include "common/sjis.h"
#include "data/loader.h"
#include "platform/disk_files.h"
#include "platform/null_console.h"
#include "platform/stdout_destination.h"
#include "report/line_listing.h"
#include "search/journey_search.h"
#include "shell/load_error_message.h"
#include "shell/sweep.h"

namespace senrok {
namespace {

constexpr int kAnswered = 0;
constexpr int kLoadFailed = 1;
constexpr int kUsageError = 2;

void sayOnStderr(const std::string& utf8) { std::fprintf(stderr, "%s\n", utf8.c_str()); }

std::optional<std::string> datValue() {
  const char* dat = std::getenv("DAT");
  return dat ? std::optional<std::string>(dat) : std::nullopt;
}

// Loads the network; on failure says why on standard error.
std::unique_ptr<RailwayTables> load(const CommandLine& cl) {
  auto tables = std::make_unique<RailwayTables>();
  tables->fareEnabled = cl.fareEnabled ? 1 : 0;
  DiskFiles files;
  try {
    loadRailwayData(*tables, cl.tail, datValue(), files);
  } catch (const LoadError& e) {
    sayOnStderr(e.region() == ErrorRegion::none ? standardErrorMessage(e.number())
                                                : sjisToUtf8(loadErrorMessage(e)));
    return nullptr;
  }
  return tables;
}

}  // namespace

int runBatch(const CommandLine& cl) {
  if (!cl.error.empty()) {
    sayOnStderr("senrok: " + cl.error + " (see senrok --help)");
    return kUsageError;
  }
  if (cl.action == BatchAction::help) {
    std::fputs(usageText().c_str(), stdout);
    return kAnswered;
  }
  if (cl.action == BatchAction::version) {
    std::printf("senrok %s\n", SENROK_VERSION);
    return kAnswered;
  }

  std::optional<Text> departure, arrival;
  if (cl.action == BatchAction::query) {
    departure = utf8ToSjis(cl.departureUtf8);
    arrival = utf8ToSjis(cl.arrivalUtf8);
    if (!departure || !arrival) {
      sayOnStderr("senrok: a station name holds a character without a Shift-JIS form");
      return kUsageError;
    }
    if (*departure == *arrival) {
      sayOnStderr("発駅と着駅が同じでは意味がない");
      return kUsageError;
    }
  }

  std::unique_ptr<RailwayTables> tables = load(cl);
  if (!tables) return kLoadFailed;

  // A closed pipe or a write past the file size limit is reported as a
  // failed write, not by a silent death.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  NullScreen screen;
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  StdoutDestination out(STDOUT_FILENO, cl.sjisOutput);
  Sink sink(screen, out);
  try {
    JourneySearch search(*tables);
    switch (cl.action) {
      case BatchAction::query: search.searchJourney(*departure, *arrival, sink, buzzer); break;
      case BatchAction::sweep: sweepMajorCities(*tables, search, sink, keyboard, buzzer); break;
      case BatchAction::list: listAllLines(*tables, sink, keyboard, buzzer); break;
      default: break;
    }
  } catch (const SenrokError& e) {
    out.flush();
    sayOnStderr(standardErrorMessage(e.number()));
    return kLoadFailed;
  }
  if (!out.flush()) {
    sayOnStderr(std::string("senrok: cannot write the results: ") + std::strerror(out.error()));
    return kLoadFailed;
  }
  return kAnswered;
}

}  // namespace senrok
