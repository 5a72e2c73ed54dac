// The command line: batch options (arguments that begin with "--") and the
// command-line tail of switches that the original program read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/loader.h"
#include "text/text.h"

namespace senrok {

enum class BatchAction {
  none,
  query,
  sweep,
  list,
  check,
  stations,
  drawLines,
  drawJourney,
  help,
  version
};

struct CommandLine {
  // The tail: the remaining arguments joined by single blanks, in Shift-JIS,
  // leading blanks removed and ASCII letters in capitals.
  Text tail;
  // The same arguments as typed: UTF-8, leading blanks removed, letters as
  // given. Files are opened by it.
  std::string typedTail;
  bool fareEnabled = false;      // "/U"
  bool blackBackground = false;  // "/K"

  BatchAction action = BatchAction::none;
  std::string departureUtf8, arrivalUtf8;  // with --query and --draw-journey
  std::string drawingPath;                 // with --draw-lines and --draw-journey
  std::string stationsUtf8;                // with --stations
  size_t limit = 10;                       // --limit, with --stations
  bool sjisOutput = false;                 // --sjis
  bool jsonOutput = false;                 // --json
  // --changes N: beyond two changes, the journeys with the fewest changes
  // up to N, where the answer would be that nothing was found; 0 without.
  int changes = 0;
  std::string error;  // a usage error, in English; empty when none
};

// Takes the batch options out and forms the tail from the rest.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// What the loader reads for this command line and the value of DAT.
LoadOptions loadOptionsOf(const CommandLine& commandLine, const std::optional<std::string>& dat);

// Usage text for --help.
std::string usageText();

}  // namespace senrok
