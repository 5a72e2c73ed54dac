// The lines typed at each kind of prompt, which Up and Down recall: taken
// from a store when first needed and given back to it after every line, so
// the next run finds them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/keyboard.h"

namespace senrok {

// The most lines kept of one kind; older ones are dropped.
inline constexpr size_t kHistoryLines = 500;

// Where the lines of each kind are kept between runs. Lines are as typed,
// in UTF-8.
class HistoryStore {
 public:
  virtual ~HistoryStore() = default;
  // The kept lines of `kind`, oldest first; none when nothing could be read.
  virtual std::vector<std::string> load(LineKind kind) = 0;
  // Keeps one more line of `kind` after the others (not when it is the
  // same as the last one), the oldest dropped past kHistoryLines.
  virtual void add(LineKind kind, const std::string& line) = 0;
};

class LineHistory {
 public:
  explicit LineHistory(HistoryStore& store) : store_(store) {}

  // Oldest first; always empty for plain lines.
  const std::vector<std::string>& lines(LineKind kind);
  // Keeps a line typed at a prompt of `kind`, unless it is empty, the same
  // as the line before it, or of a plain prompt.
  void add(LineKind kind, const std::string& line);

 private:
  HistoryStore& store_;
  std::map<LineKind, std::vector<std::string>> lines_;
};

}  // namespace senrok
