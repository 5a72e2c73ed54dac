// The typed-line history kept in memory, for tests: it outlives the
// LineHistory of one run as a file does, and counts what it was given.
#pragma once

#include <map>
#include <string>

#include "terminal/line_history.h"

namespace senrok {

class MemoryHistoryStore : public HistoryStore {
 public:
  std::vector<std::string> load(LineKind kind) override {
    ++loads;
    return lines[kind];
  }
  void add(LineKind kind, const std::string& line) override {
    ++saves;
    std::vector<std::string>& kept = lines[kind];
    if (kept.empty() || kept.back() != line) kept.push_back(line);
    if (kept.size() > kHistoryLines) kept.erase(kept.begin(), kept.end() - kHistoryLines);
  }

  std::map<LineKind, std::vector<std::string>> lines;
  int loads = 0, saves = 0;
};

}  // namespace senrok
