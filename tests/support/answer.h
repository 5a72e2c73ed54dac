// One query answered on a recording screen and destination.
#pragma once

#include <string>
#include <string_view>

#include "data/railway_tables.h"
#include "search/journey_search.h"

namespace senrok {

struct Answer {
  std::string screen;       // the screen's log (see RecordingScreen)
  std::string destination;  // UTF-8, LF line ends
  std::string bytes;        // what a result file receives
  int tones = 0;
};

enum class Finder { indexed, literal };

Answer ask(const RailwayTables& tables, std::string_view departureUtf8,
           std::string_view arrivalUtf8, Finder finder = Finder::indexed,
           BeyondTwoChanges beyond = {});

}  // namespace senrok
