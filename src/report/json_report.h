// Answers as JSON for scripts: the same numbers the text reports print
// (kilometres to one decimal, rounded as the distance mask rounds them),
// the names in UTF-8.
#pragma once

#include <nlohmann/json.hpp>

#include "data/journey.h"
#include "data/railway_tables.h"

namespace senrok {

// A distance as the reports print it: one decimal, the float expanded
// exactly and rounded half away from zero.
double printedKm(float km);

// The network: {"asOf", "lines": [...]}, each line with its number, name,
// train kind (name and number), average speed as the listing heading prints it, its trains
// (name and the sections of their mask), its stations (position, both
// names, kilometres) and its sections (number, first and last station
// position, speed).
nlohmann::ordered_json networkJson(const RailwayTables& tables);

// One query's answer: {"departure", "arrival", "found", "journeys": [...]},
// each journey with its kind, pattern, legs (line, kind, the trains over the
// stretch, boarding and alighting station, kilometres, time), the totals the
// totals line prints and, with fares on, the fare (null beyond the table).
nlohmann::ordered_json answerJson(const RailwayTables& tables, const QueryAnswer& answer);

// One JSON text on one line, ended by a line feed; a byte sequence that is
// not UTF-8 (none should reach it) becomes U+FFFD instead of failing.
std::string jsonLine(const nlohmann::ordered_json& value);

}  // namespace senrok
