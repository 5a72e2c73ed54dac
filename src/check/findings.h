// The diagnostics of one file, gathered at byte offsets as the file is read
// and put in file order, with their lines and columns, at the end.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/diagnostic.h"
#include "check/text_position.h"

namespace senrok {

class Findings {
 public:
  // For a fault of the file as a whole; these come last.
  static constexpr size_t kWholeFile = std::numeric_limits<size_t>::max();
  // The errors, and apart the warnings, kept of one file; past them only a
  // count, told in one closing line, so that a file of faults alone cannot
  // fill the memory with them.
  static constexpr int kMostKept = 100;

  // `data` (the bytes items are read from) must outlive this object; an
  // offset at its end stands for a read past the last item.
  Findings(std::string_view data, std::string fileName)
      : data_(data), file_(std::move(fileName)), positions_(data) {}

  // Each gives the index of the diagnostic kept, or nothing past kMostKept.
  std::optional<size_t> error(size_t offset, std::string message, std::optional<LoadError> refusal,
                              std::string hint = {});
  std::optional<size_t> warning(size_t offset, std::string message, std::string hint = {});
  void errorAtEnd(std::string message, std::optional<LoadError> refusal, std::string hint = {}) {
    error(data_.size(), std::move(message), std::move(refusal), std::move(hint));
  }

  int errors() const { return errors_; }
  size_t size() const { return found_.size(); }
  Diagnostic& operator[](size_t index) { return found_[index].diagnostic; }
  const TextPositions& positions() const { return positions_; }

  // Everything kept, in file order, then a line for each kind of which more
  // were found.
  Diagnostics inFileOrder();

 private:
  struct Found {
    size_t offset;
    Diagnostic diagnostic;
  };
  std::optional<size_t> add(Diagnostic::Severity severity, size_t offset, std::string message,
                            std::optional<LoadError> refusal, std::string hint);

  std::string_view data_;
  std::string file_;
  TextPositions positions_;
  std::vector<Found> found_;
  int errors_ = 0, warnings_ = 0;
};

}  // namespace senrok
