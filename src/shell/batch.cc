/*
 * Runs one command line from start to exit status. Refused command lines, help, the check and the
 * version are dealt with before the network is loaded here; the station search, query, sweep and
 * listing work on the loaded tables. Text answers pass through a sink into a destination over the
 * output stream, while JSON goes to that stream directly. Each successful path ends by flushing
 * the stream, since only then does a failed write become known.
 */
#include "shell/batch.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "base/error.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "data/station_readings.h"
#include "output/stream_destination.h"
#include "report/json_report.h"
#include "report/line_listing.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "shell/check_command.h"
#include "shell/stations_command.h"
#include "shell/sweep.h"
#include "text/sjis.h"
#include "text/visible_controls.h"

namespace senrok {
namespace {

// A diagnostic may quote the data or a name given to the program.
void say(ByteStream& err, const std::string& utf8) {
  // The line end is written apart from the message and so does not pass through visibleControls.
  // The flush puts each diagnostic out at once.
  err.write(visibleControls(utf8));
  err.write("\n");
  err.flush();
}

// Loads the network; on failure says why.
std::unique_ptr<RailwayTables> load(const CommandLine& cl, const Settings& settings,
                                    BatchServices& services) {
  auto tables = std::make_unique<RailwayTables>();
  try {
    loadRailwayData(*tables, loadOptionsOf(cl, settings.dat), services.files);
  } catch (const LoadError& e) {
    // An error tied to no part of the data has only its number to report, as for a DAT name the
    // file system cannot take: one line. Any other gets two: the screen's message, converted from
    // Shift-JIS, and a line on the failed load.
    if (e.region() == ErrorRegion::none) {
      say(services.err, standardErrorMessage(e.number()));
    } else {
      say(services.err, sjisToUtf8(loadErrorMessage(e)));
      say(services.err, loadFailureLine(e));
    }
    return nullptr;
  }
  return tables;
}

// Where the text answer goes while the JSON one is written.
class NoDestination : public OutputDestination {
 public:
  void write(std::string_view) override {}
  void endLine() override {}
};

// The answers are out, or the failed write is said; a reader that went
// away is no failure worth a word.
ExitStatus finish(BatchServices& services) {
  // Writes return nothing, so the failure of any earlier write is first noticed here.
  if (services.out.flush()) return ExitStatus::success;
  if (services.out.error() == EPIPE) return ExitStatus::closedPipe;
  say(services.err,
      std::string("senrok: cannot write the results: ") + std::strerror(services.out.error()));
  return ExitStatus::failure;
}

ExitStatus runAction(const CommandLine& cl, const Settings& settings, BatchServices& services) {
  // Comes before every action, so a faulty command line reads no data and leaves standard output
  // empty.
  if (!cl.error.empty()) {
    say(services.err, "senrok: " + cl.error + " (see senrok --help)");
    return ExitStatus::usage;
  }
  if (cl.action == BatchAction::help) {
    services.out.write(usageText());
    return finish(services);
  }
  if (cl.action == BatchAction::check) {
    NoReadingDictionary noDictionary;
    ExitStatus checked =
        runCheck(cl, settings.dat, services.files,
                 services.dictionary ? *services.dictionary : noDictionary, services.out);
    ExitStatus written = finish(services);
    // A failed write outranks the verdict of the check, which its reader may not have received in
    // full.
    return written == ExitStatus::success ? checked : written;
  }
  if (cl.action == BatchAction::version) {
    services.out.write(std::string("senrok ") + SENROK_VERSION + "\n");
    return finish(services);
  }

  // Both names are converted and compared before the load, so a refused query costs no file
  // access. The comparison is of Shift-JIS bytes: two spellings that convert to the same bytes
  // count as the same station.
  std::optional<Text> departure, arrival;
  if (cl.action == BatchAction::query) {
    departure = utf8ToSjis(cl.departureUtf8);
    arrival = utf8ToSjis(cl.arrivalUtf8);
    if (!departure || !arrival) {
      say(services.err, "senrok: a station name holds a character without a Shift-JIS form");
      return ExitStatus::usage;
    }
    if (*departure == *arrival) {
      say(services.err, "発駅と着駅が同じでは意味がない");
      return ExitStatus::usage;
    }
  }

  std::unique_ptr<RailwayTables> tables = load(cl, settings, services);
  if (!tables) return ExitStatus::failure;
  if (cl.action == BatchAction::stations) {
    // Declared ahead of the lookup, which must not outlive the dictionary it was given.
    NoReadingDictionary noDictionary;
    StationLookup lookup =
        stationLookupOf(*tables, directoryNameOf(settings.dat), services.files,
                        services.dictionary ? *services.dictionary : noDictionary);
    writeStations(lookup, cl, services.out);
    return finish(services);
  }

  NullKeyboard keyboard;
  NullBuzzer buzzer;
  StreamDestination text(services.out, cl.sjisOutput);
  // The search writes its text lines whatever the output format, so in JSON mode they need
  // somewhere to go that is not the stream.
  NoDestination none;
  // Nobody watches a screen here: the results go straight to the stream.
  Sink sink(cl.jsonOutput ? static_cast<OutputDestination&>(none) : text);
  auto json = [&](const nlohmann::ordered_json& value) { services.out.write(jsonLine(value)); };
  try {
    BeyondTwoChanges beyond;
    // Zero leaves the default behaviour of the search; any other value is handed over as the limit
    // that goes with `answer`.
    if (cl.changes != 0) beyond = {BeyondTwoChanges::Use::answer, cl.changes};
    JourneySearch search(*tables, beyond);
    switch (cl.action) {
      case BatchAction::query: {
        const QueryAnswer& answer = search.searchJourney(*departure, *arrival, sink, buzzer);
        if (cl.jsonOutput) json(answerJson(*tables, answer));
        break;
      }
      case BatchAction::sweep:
        // The sweep calls back with an answer, which becomes a JSON value of its own. In text mode
        // the callback does nothing, the sink having received the lines already.
        sweepMajorCities(*tables, search, sink, keyboard, buzzer, [&](const QueryAnswer& answer) {
          if (cl.jsonOutput) json(answerJson(*tables, answer));
        });
        break;
      case BatchAction::list:
        if (cl.jsonOutput) {
          json(networkJson(*tables));
        } else {
          listAllLines(*tables, sink, keyboard, buzzer);
        }
        break;
      // Help, check, version and stations have returned before this point.
      default: break;
    }
  } catch (const SenrokError& e) {
    // The destination is flushed before the stream under it, so that lines already made come out
    // ahead of the error message.
    text.flush();
    services.out.flush();
    say(services.err, standardErrorMessage(e.number()));
    return ExitStatus::failure;
  }
  text.flush();
  return finish(services);
}

}  // namespace

ExitStatus runBatch(const CommandLine& cl, const Settings& settings, BatchServices services) {
  try {
    // The handler encloses the whole action, because storage can run out while loading or writing
    // as well as while searching.
    return runAction(cl, settings, services);
  } catch (const std::bad_alloc&) {  // wherever the storage ran out: the text-storage error
    services.out.flush();
    say(services.err, standardErrorMessage(kOutOfStringSpace));
    return ExitStatus::failure;
  }
}

}  // namespace senrok
