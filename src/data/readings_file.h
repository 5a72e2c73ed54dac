// The readings file YOMI.TXT beside the route data: for the names the
// dictionary reads wrong or not at all, one station name a line (UTF-8),
// a tab, and one or more readings in hiragana separated by tabs; lines
// that begin with "#" and empty lines are comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace senrok {

inline constexpr const char* kReadingsFileName = "YOMI.TXT";

struct ReadingsEntry {
  int line;                           // from 1
  std::string name;                   // UTF-8 as written
  std::vector<std::string> readings;  // the sound ones, each once
};

struct ReadingsFault {
  int line, column;     // from 1; the column on the screen (a full-width character takes two)
  bool error;           // else a warning: the rest of the file still counts
  std::string message;  // in Japanese
};

struct ReadingsFile {
  std::vector<ReadingsEntry> entries;  // in the order of the file
  std::vector<ReadingsFault> faults;   // by line
};

// A reading that is not hiragana, or a line that is not UTF-8 or has no
// reading, is an error and left out; a reading twice on one line, or a
// name on two lines, is a warning (the readings of both lines count).
ReadingsFile parseReadingsFile(std::string_view bytes);

}  // namespace senrok
