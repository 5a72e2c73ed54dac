/*
 * Runs the data files through their checkers and writes what they find as text lines or as one
 * JSON object. The order of the files matters: the fare check takes the longest line, and the
 * readings check the station names, from route data that has no errors. Faults gather in one list
 * in that order, and a file that cannot be read adds to it without ending the run. The exit status
 * follows from the errors alone, whichever form is written.
 */
#include "shell/check_command.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "check/fare_check.h"
#include "check/readings_check.h"
#include "check/route_check.h"
#include "data/builtin_lists.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "data/readings_file.h"
#include "data/station_names.h"
#include "text/data_encoding.h"
#include "text/sjis.h"
#include "text/visible_controls.h"

namespace senrok {
namespace {

// A diagnostic of a file that could not be read at all.
Diagnostic unreadable(const std::string& file, ErrorNumber number, ErrorRegion region) {
  // Line and column keep their defaults, as there is no place to point at; the text form is then
  // just "UNCHIN.DAT: error: ...".
  Diagnostic d;
  d.file = file;
  d.message = number == kFileNotFound || number == kPathNotFound
                  ? "ファイルがありません"
                  : "ファイルを読めません（ERR=" + std::to_string(number) + "）";
  d.refusal = LoadError(number, region);
  return d;
}

// Everything found as one JSON object on one line, for editors and scripts.
std::string diagnosticsJson(const Diagnostics& all, const RouteCheck& route) {
  using json = nlohmann::ordered_json;
  // An array from the start, so that a run without faults writes [] and not null.
  json list = json::array();
  for (const Diagnostic& d : all) {
    list.push_back({{"file", d.file},
                    {"line", d.line},
                    {"column", d.column},
                    {"severity", severityName(d.severity)},
                    {"message", d.message},
                    {"hint", d.hint},
                    {"refusal", refusalText(d)}});
  }
  json summary = {{"diagnostics", list},           {"errors", errorCount(all)},
                  {"warnings", warningCount(all)}, {"lines", route.lines},
                  {"stations", route.stations},    {"trains", route.trains}};
  // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default one
  // would throw. The false before it leaves Japanese text unescaped.
  return summary.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace

ExitStatus runCheck(const CommandLine& cl, const std::optional<std::string>& dat, FileSource& files,
                    ReadingDictionary& dictionary, ByteStream& out) {
  const LoadOptions options = loadOptionsOf(cl, dat);
  Diagnostics all;
  // Keeps its defaults when the route data cannot be read, so the summary then counts 0 lines, 0
  // stations and 0 trains.
  RouteCheck route;
  if (!isUsableDataDirectory(options.dat)) {
    Diagnostic d;
    d.file = "DAT";
    d.message = "データディレクトリの名前に Shift-JIS にない文字があります";
    all.push_back(d);
  } else {
    RailwayTables builtins;
    fillBuiltinTables(builtins);
    const std::string directory = directoryNameOf(options.dat);
    const std::string routeFile = routeFileNameOf(directory, options.commandTail);
    std::string routeName = files.shownName(routeFile);
    // The station names, for the readings file, when the route data loads.
    std::optional<std::vector<Text>> stationNames;
    try {
      std::string bytes = shiftJisData(files.readFile(routeFile));
      route = checkRouteData(bytes, routeName, builtins);
      // Assigned and not appended, as `all` is still empty here. It comes before the parse, so the
      // warnings survive if parseRouteData throws.
      all = route.diagnostics;
      if (errorCount(all) == 0) {
        RailwayTables tables;
        parseRouteData(tables, bytes);
        stationNames = stationNamesOf(tables);
      }
    } catch (const SenrokError& e) {
      all.push_back(unreadable(routeName, e.number(), ErrorRegion::routeData));
    }

    const std::string fareFile = directory + kFareFileName;
    std::string fareName = files.shownName(fareFile);
    try {
      std::string bytes = shiftJisData(files.readFile(fareFile));
      // Taken before the fare faults join `all`, so it speaks for the route data alone. With an
      // error there, 0 is passed instead of a length measured on faulty data.
      bool routeSound = errorCount(all) == 0;
      Diagnostics fare =
          checkFareTable(bytes, fareName, routeSound ? route.longestKm : 0, route.longestLine);
      all.insert(all.end(), fare.begin(), fare.end());
    } catch (const SenrokError& e) {
      bool missing = e.number() == kFileNotFound || e.number() == kPathNotFound;
      // Without "/U" a missing fare table is never read, so never missed.
      if (options.fares || !missing)
        all.push_back(unreadable(fareName, e.number(), ErrorRegion::fareTable));
    }

    const std::string readingsFile = directory + kReadingsFileName;
    try {
      // Parsed from the bytes as read, without the shiftJisData step of the other two files,
      // because this one is UTF-8.
      ReadingsFile readings = parseReadingsFile(files.readFile(readingsFile));
      Diagnostics found =
          checkReadingsFile(readings, files.shownName(readingsFile),
                            stationNames ? &*stationNames : nullptr, dictionary.available());
      all.insert(all.end(), found.begin(), found.end());
    } catch (const SenrokError& e) {
      // The file is for those who need it: only one that is there and cannot be read is a fault.
      if (e.number() != kFileNotFound && e.number() != kPathNotFound) {
        Diagnostic d = unreadable(files.shownName(readingsFile), e.number(), ErrorRegion::none);
        // Drops the refusal that unreadable() has set, so no loader message follows this fault.
        d.refusal.reset();
        all.push_back(d);
      }
    }
  }

  int errors = errorCount(all);
  if (cl.jsonOutput) {
    out.write(diagnosticsJson(all, route));
    return errors == 0 ? ExitStatus::success : ExitStatus::failure;
  }
  for (const Diagnostic& d : all) out.write(formatDiagnostic(d) + "\n");
  out.write("エラー " + std::to_string(errors) + " 件、警告 " + std::to_string(warningCount(all)) +
            " 件（" + std::to_string(route.lines) + " 線、" + std::to_string(route.stations) +
            " 駅、" + std::to_string(route.trains) + " 列車）\n");
  return errors == 0 ? ExitStatus::success : ExitStatus::failure;
}

}  // namespace senrok
