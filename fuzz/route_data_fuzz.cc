// Any bytes as a route-data file: loading refuses them with a message or
// loads them, and then every query, the listing and the sweep answer without
// fault, the indexed search agreeing with the exhaustive scans, and their
// JSON is always valid JSON. The check of the same bytes agrees with the
// loader: its first error is the refusal, and a file that loads has no error.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "check/route_check.h"
#include "common/error.h"
#include "data/builtin_lists.h"
#include "data/loader.h"
#include "common/null_console.h"
#include "report/json_report.h"
#include "report/line_listing.h"
#include "search/journey_search.h"
#include "shell/load_error_message.h"
#include "support/literal_finder.h"
#include "support/recording_sink.h"

using namespace senrok;

namespace {

// The JSON text parses back; a fault here is an invalid text or a throw.
void checkJson(const nlohmann::ordered_json& value) {
  if (!nlohmann::json::accept(jsonLine(value))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tables = std::make_unique<RailwayTables>();
  fillBuiltinTables(*tables);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  RouteCheck check = checkRouteData(bytes, "R.DAT", *tables);
  const Diagnostic* firstError = nullptr;
  for (const Diagnostic& d : check.diagnostics) {
    if (!firstError && d.severity == Diagnostic::Severity::error) firstError = &d;
  }
  try {
    parseRouteData(*tables, bytes);
  } catch (const LoadError& e) {
    if (!firstError || !firstError->refusal || loadErrorMessage(*firstError->refusal) != loadErrorMessage(e)) {
      std::abort();
    }
    return 0;
  }
  if (firstError) std::abort();
  tables->hasFares = true;  // all-zero brackets: distances above 0 get no fare line
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  NullScreen nullScreen;
  RecordingDestination listing;
  Sink listSink(nullScreen, listing);
  try {
    listAllLines(*tables, listSink, keyboard, buzzer);
    checkJson(networkJson(*tables));
  } catch (const SenrokError&) {
    // an average speed beyond 16 bits: reported like any error of a mode
  }

  // A few names of the network (and one that is on no line) against each other.
  std::vector<Text> names{Text("?")};
  for (int L = 1; L <= tables->lineCount && names.size() < 6; ++L) {
    const Line& line = tables->line[L];
    if (line.stationCount > 0) names.push_back(line.station[1 + L % line.stationCount].stationName);
  }
  JourneySearch fast(*tables);
  JourneySearch literal(*tables, std::make_unique<LiteralFinder>(*tables));
  for (const Text& from : names) {
    for (const Text& to : names) {
      RecordingScreen s1, s2;
      RecordingDestination d1, d2;
      Sink a(s1, d1), b(s2, d2);
      bool failed1 = false, failed2 = false;
      try {
        checkJson(answerJson(*tables, fast.searchJourney(from, to, a, buzzer)));
      } catch (const SenrokError&) {
        failed1 = true;
      }
      try {
        literal.searchJourney(from, to, b, buzzer);
      } catch (const SenrokError&) {
        failed2 = true;
      }
      if (failed1 != failed2 || d1.bytes() != d2.bytes() || s1.log() != s2.log()) std::abort();
    }
  }
  return 0;
}
