// The typed-line history on disk: one UTF-8 file per kind of prompt, a line
// per entry, oldest first, in senrok/ of the user's state directory. A file
// is always replaced whole, so a run that stops halfway leaves the old one,
// and runs at the same time keep each other's lines.
// Nothing here ever stops the program: the first thing that went wrong is
// kept to be told once at the end.
#pragma once

#include <optional>
#include <string>

#include "terminal/line_history.h"

namespace senrok {

// $XDG_STATE_HOME/senrok, or $HOME/.local/state/senrok when that is unset,
// empty or not absolute; nothing when neither is usable.
std::optional<std::string> historyDirectory(const std::optional<std::string>& stateHome,
                                            const std::optional<std::string>& home);

class HistoryFiles : public HistoryStore {
 public:
  // No directory: the history lasts for this run only.
  explicit HistoryFiles(std::optional<std::string> directory) : directory_(std::move(directory)) {}

  // Lines without a Shift-JIS form, or too long to be typed, are left out;
  // only a regular file is read, and only as much as the kept lines fill.
  std::vector<std::string> load(LineKind kind) override;
  // Adds the line to what the file holds at that moment, lines that other
  // runs added since this one loaded included.
  void add(LineKind kind, const std::string& line) override;

  // The first failure as one line naming the file and the reason; empty
  // when all went well.
  const std::string& problem() const { return problem_; }

 private:
  struct Read {
    std::string bytes;
    std::string problem;  // empty when the file was read or is not there
  };
  static Read readNewest(const std::string& path);
  static std::vector<std::string> linesOf(const std::string& bytes);
  std::string pathOf(LineKind kind) const;
  void replace(const std::string& path, const std::vector<std::string>& lines);
  void note(const std::string& path, const std::string& reason);

  std::optional<std::string> directory_;
  std::string problem_;
};

}  // namespace senrok
