// Tiny networks written inline in tests, in UTF-8 with one item list a row.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/railway_tables.h"

namespace senrok {

// UTF-8 text to Shift-JIS with CR LF line ends, as the data files are.
std::string sjisFile(std::string_view utf8);

// Loads route data (the built-in lists too); fails the test on an error.
std::unique_ptr<RailwayTables> loadNetwork(std::string_view utf8RouteData);

// The two-line network of the data format's worked example.
extern const char kTwoLineNetwork[];

}  // namespace senrok
