// The typed-line history on disk: one UTF-8 file per kind of prompt, a line
// per entry, oldest first, in senrok/ of the user's state directory. A file
// is always replaced whole, so a run that stops halfway leaves the old one.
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

  // Lines without a Shift-JIS form, or too long to be typed, are left out.
  std::vector<std::string> load(LineKind kind) override;
  void save(LineKind kind, const std::vector<std::string>& lines) override;

  // The first failure as one line naming the file and the reason; empty
  // when all went well.
  const std::string& problem() const { return problem_; }

 private:
  std::string pathOf(LineKind kind) const;
  void note(const std::string& path, int error);

  std::optional<std::string> directory_;
  std::string problem_;
};

}  // namespace senrok
