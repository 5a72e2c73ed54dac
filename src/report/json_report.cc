#include "report/json_report.h"

#include <charconv>
#include <cstdio>

#include "data/fare.h"
#include "data/stretch.h"
#include "report/line_listing.h"
#include "report/ride_lines.h"
#include "text/mask.h"
#include "text/sjis.h"

namespace senrok {
namespace {

using json = nlohmann::ordered_json;

std::string utf8(const Text& sjis) { return sjisToUtf8(sjis); }

// The section numbers of a mask: bit n-1 stands for section n.
json sectionNumbers(int16_t mask) {
  json numbers = json::array();
  // Unsigned, so that a mask with its top bit set is tested as plain bits up to section 16. A mask
  // of 6 has bits 1 and 2 and gives [2, 3].
  auto bits = static_cast<uint16_t>(mask);
  for (int n = 1; n <= 16; ++n) {
    if (bits & (1u << (n - 1))) numbers.push_back(n);
  }
  return numbers;
}

json trainsJson(const Line& line) {
  // As the listing's heading: the first slot whatever its name, then each named one.
  json trains = json::array();
  for (int k = 1; k <= kMaxTrains && (k == 1 || !line.trainName[k].empty()); ++k) {
    trains.push_back(
        {{"name", utf8(line.trainName[k])}, {"sections", sectionNumbers(line.trainSections[k])}});
  }
  return trains;
}

json stationsJson(const Line& line) {
  json stations = json::array();
  for (int s = 1; s <= line.stationCount; ++s) {
    const Station& station = line.station[s];
    stations.push_back({{"position", s},
                        {"place", utf8(station.placeName)},
                        {"name", utf8(station.stationName)},
                        {"km", printedKm(station.km)}});
  }
  return stations;
}

// Section n runs from the first to the last station whose mask has bit n-1;
// a marked station closes one section and opens the next.
json sectionsJson(const Line& line) {
  json sections = json::array();
  for (int n = 1; n <= kMaxSections; ++n) {
    int first = 0, last = 0;
    for (int s = 1; s <= line.stationCount; ++s) {
      if (line.station[s].sections & (1 << (n - 1))) {
        if (first == 0) first = s;
        last = s;
      }
    }
    if (first == 0) break;
    sections.push_back(
        {{"number", n}, {"from", first}, {"to", last}, {"speed", line.sectionSpeed[n]}});
  }
  return sections;
}

// The time as "h:mm" and in minutes.
void putTime(json& object, float hours) {
  HoursMinutes time = hoursAndMinutes(hours);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", time.hours, time.minutes);
  object["time"] = text;
  // Taken from the same hours and minutes as the text, so the two agree: "2:54" goes with 174.
  object["minutes"] = time.hours * 60 + time.minutes;
}

json trainList(const Line& line, int a, int b) {
  json names = json::array();
  for (int k : trainSlotsOverStretch(line, a, b)) names.push_back(utf8(line.trainName[k]));
  return names;
}

// A station of a leg: its position on the line and its name.
json legEnd(const Line& line, int s) {
  json end = json::object();
  end["position"] = s;
  end["name"] = utf8(line.station[s].stationName);
  return end;
}

// The answers are made member by member: an object of initializer lists
// builds a two-element array for every member first, which was most of the
// time of a query answered as JSON.
json legJson(const RailwayTables& tables, const Leg& leg) {
  const Line& line = tables.line[leg.line.value];
  int a = leg.board.value, b = leg.alight.value;
  json object = json::object();
  object["line"] = leg.line.value;
  object["lineName"] = utf8(line.name);
  object["kind"] = utf8(tables.kindName[line.kind]);
  object["kindNumber"] = line.kind;
  object["trains"] = trainList(line, a, b);
  object["from"] = legEnd(line, a);
  object["to"] = legEnd(line, b);
  object["km"] = printedKm(stretchKm(line, a, b));
  putTime(object, stretchHours(line, a, b));
  return object;
}

const char* kindName(JourneyKind kind) {
  switch (kind) {
    case JourneyKind::through: return "through";
    case JourneyKind::oneChange: return "oneChange";
    case JourneyKind::twoChanges: return "twoChanges";
    case JourneyKind::moreChanges: return "moreChanges";
  }
  return "";
}

const char* patternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::through: return "through";
    case Pattern::only: return "only";
    case Pattern::fastest: return "fastest";
    case Pattern::shortest: return "shortest";
  }
  return "";
}

json journeyJson(const RailwayTables& tables, const ReportedJourney& reported) {
  const Journey& journey = reported.journey;
  json legs = json::array();
  for (const Leg& leg : journey) legs.push_back(legJson(tables, leg));
  json object = json::object();
  object["kind"] = kindName(reported.kind);
  object["changes"] = journey.legCount - 1;
  object["pattern"] = patternName(reported.pattern);
  object["legs"] = std::move(legs);
  object["km"] = printedKm(journey.km);
  putTime(object, journey.hours);
  if (tables.hasFares) {
    std::optional<int16_t> yen = fareForDistance(tables, journey.km);
    object["fare"] = yen ? json(*yen) : json(nullptr);
  }
  return object;
}

}  // namespace

double printedKm(float km) {
  Text text = writeMask("####.#", {km});
  // from_chars accepts neither leading blanks nor a `%`, which can stand before a number too wide
  // for the mask, such as 12345.67 with its five digits before the point.
  size_t start = text.find_first_not_of(" %");
  double value = 0;
  // Reading the rounded text back as a double makes 552.6f come out as 552.6, not with the float's
  // extra digits.
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

json networkJson(const RailwayTables& tables) {
  json lines = json::array();
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    lines.push_back({{"number", L},
                     {"name", utf8(line.name)},
                     {"kind", utf8(tables.kindName[line.kind])},
                     {"kindNumber", line.kind},
                     {"averageSpeed", averageSpeed(line)},
                     {"trains", trainsJson(line)},
                     {"stations", stationsJson(line)},
                     {"sections", sectionsJson(line)}});
  }
  return {{"asOf", utf8(tables.asOfText)}, {"lines", lines}};
}

bool onSomeLine(const RailwayTables& tables, const Text& name) {
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& line = tables.line[L];
    for (int s = 1; s <= line.stationCount; ++s) {
      if (line.station[s].stationName == name) return true;
    }
  }
  return false;
}

json answerJson(const RailwayTables& tables, const QueryAnswer& answer) {
  json journeys = json::array();
  for (const ReportedJourney& reported : answer.journeys)
    journeys.push_back(journeyJson(tables, reported));
  json result = json::object();
  result["departure"] = utf8(answer.departure);
  result["arrival"] = utf8(answer.arrival);
  result["found"] = answer.found();
  result["journeys"] = std::move(journeys);
  // Why nothing was found: a name that no line carries, or no journey of
  // up to two changes between two stations that exist.
  if (!answer.found()) {
    json unknown = json::array();
    for (const Text* name : {&answer.departure, &answer.arrival}) {
      if (!onSomeLine(tables, *name)) unknown.push_back(utf8(*name));
    }
    result["reason"] = unknown.empty() ? "noRoute" : "unknownStation";
    if (!unknown.empty()) result["unknown"] = std::move(unknown);
  }
  return result;
}

std::string jsonLine(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace senrok
