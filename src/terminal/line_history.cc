/*
 * Loads a kind's lines from the store on first use and answers from memory afterwards; a line that
 * add accepts goes to both.
 */
#include "terminal/line_history.h"

namespace senrok {

const std::vector<std::string>& LineHistory::lines(LineKind kind) {
  auto found = lines_.find(kind);
  if (found != lines_.end()) return found->second;
  std::vector<std::string> loaded;
  if (kind != LineKind::plain) loaded = store_.load(kind);
  // Of 600 loaded lines the first 100 go, leaving the newest.
  if (loaded.size() > kHistoryLines) loaded.erase(loaded.begin(), loaded.end() - kHistoryLines);
  // An empty result is remembered too, so it is not loaded again.
  return lines_[kind] = std::move(loaded);
}

void LineHistory::add(LineKind kind, const std::string& line) {
  if (kind == LineKind::plain || line.empty()) return;
  lines(kind);  // the kept lines first, so none of them is lost
  std::vector<std::string>& kept = lines_[kind];
  if (!kept.empty() && kept.back() == line) return;
  kept.push_back(line);
  if (kept.size() > kHistoryLines) kept.erase(kept.begin());
  store_.add(kind, line);
}

}  // namespace senrok
