/*
 * Candidates are written in the order the lookup returns them: text lines go out one by one, while
 * JSON is gathered and written once. With no match the text form writes nothing, but the JSON form
 * still writes its array.
 */
#include "shell/stations_command.h"

#include <nlohmann/json.hpp>

#include "report/json_report.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

void writeStations(StationLookup& lookup, const CommandLine& cl, ByteStream& out) {
  std::vector<StationCandidate> found = lookup.find(codePointsOf(cl.stationsUtf8), cl.limit);
  // The ordered type keeps the keys as inserted: name, reading, match.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const StationCandidate& c : found) {
    std::string name = sjisToUtf8(lookup.names()[c.station]);
    if (cl.jsonOutput) {
      array.push_back(
          {{"name", name}, {"reading", c.reading}, {"match", std::string(matchKindName(c.kind))}});
    } else {
      out.write(name + "\t" + c.reading + "\n");
    }
  }
  if (cl.jsonOutput) out.write(jsonLine(array));
}

}  // namespace senrok
