// The typed-line history kept in memory, for tests: it outlives the
// LineHistory of one run as a file does, and counts what it was given.
#pragma once

#include <map>

#include "platform/line_history.h"

namespace senrok {

class MemoryHistoryStore : public HistoryStore {
 public:
  std::vector<Text> load(LineKind kind) override {
    ++loads;
    return lines[kind];
  }
  void save(LineKind kind, const std::vector<Text>& kept) override {
    ++saves;
    lines[kind] = kept;
  }

  std::map<LineKind, std::vector<Text>> lines;
  int loads = 0, saves = 0;
};

}  // namespace senrok
