// Any bytes as a route-data file: loading refuses them with a message or
// loads them, and then every query, the listing and the sweep answer without
// fault, the indexed search agreeing with the exhaustive scans wherever
// those end in reasonable time, and their JSON is always valid JSON. The
// check of the same bytes agrees with the loader: its first error is the
// refusal, and a file that loads has no error.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "check/route_check.h"
#include "data/builtin_lists.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "report/json_report.h"
#include "report/line_listing.h"
#include "search/indexed_finder.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "support/literal_finder.h"
#include "support/recording_sink.h"

using namespace senrok;

namespace {

// The exhaustive reference while it stays within a budget of work for the
// whole input, the indexed finder for the change loops beyond it. The
// budget keeps the reference to well under a second under the sanitizers,
// so the time of a run is the product's and a timeout a finding about it.
class AffordableReference : public JourneyFinder {
 public:
  explicit AffordableReference(const RailwayTables& tables)
      : tables_(tables), literal_(tables), indexed_(tables) {}

  void forEachThroughLine(const Text& departure, const Text& arrival,
                          FunctionRef<void(Leg)> visit) override {
    literal_.forEachThroughLine(departure, arrival, visit);
  }
  void fillPositions(const Text& departure, const Text& arrival, QueryPositions& work) override {
    literal_.fillPositions(departure, arrival, work);
    indexed_.fillPositions(departure, arrival, work);  // the indexed loops need their own state
  }
  void forEachOneChange(const Text& departure, const Text& arrival, const QueryPositions& work,
                        FunctionRef<bool(Leg, Leg)> visit) override {
    if (affords(literalOneChangeWork(tables_, work))) {
      literal_.forEachOneChange(departure, arrival, work, visit);
    } else {
      indexed_.forEachOneChange(departure, arrival, work, visit);
    }
  }
  void forEachTwoChange(const QueryPositions& work,
                        FunctionRef<bool(Leg, Leg, Leg)> visit) override {
    if (affords(literalTwoChangeWork(tables_, work))) {
      literal_.forEachTwoChange(work, visit);
    } else {
      indexed_.forEachTwoChange(work, visit);
    }
  }

 private:
  static constexpr double kBudget = 3e6;  // weighted name comparisons

  bool affords(double work) {
    if (work > left_) return false;
    left_ -= work;
    return true;
  }

  const RailwayTables& tables_;
  LiteralFinder literal_;
  IndexedFinder indexed_;
  double left_ = kBudget;
};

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
    if (!firstError || !firstError->refusal ||
        loadErrorMessage(*firstError->refusal) != loadErrorMessage(e)) {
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
  JourneySearch literal(*tables, std::make_unique<AffordableReference>(*tables));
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
