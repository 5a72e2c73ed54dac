// One fault found in a data file, located as compilers locate theirs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace senrok {

struct Diagnostic {
  // A note tells how the data will be read; it is no fault.
  enum class Severity { error, warning, note };
  Severity severity = Severity::error;
  std::string file;     // as shown to the user, UTF-8
  int line = 0;         // 1-based; 0 for a fault of the file as a whole
  int column = 0;       // 1-based, in bytes of the line: its screen column
  std::string message;  // UTF-8, naming the block where there is one
  // The likeliest cause and how to mend it, UTF-8; empty when none is plain.
  std::string hint;
  // For an error: how loading refuses the file, so that the printer can
  // show what the screen would (the block number and first train name).
  std::optional<LoadError> refusal;
  // How many faults it stands for: 1, or for the closing line of a file's
  // faults past those written, how many more there were.
  int count = 1;
};

using Diagnostics = std::vector<Diagnostic>;

inline int errorCount(const Diagnostics& list) {
  int n = 0;
  for (const Diagnostic& d : list) n += d.severity == Diagnostic::Severity::error ? d.count : 0;
  return n;
}

inline int warningCount(const Diagnostics& list) {
  int n = 0;
  for (const Diagnostic& d : list) n += d.severity == Diagnostic::Severity::warning ? d.count : 0;
  return n;
}

// What the screen shows when loading refuses the file, in UTF-8; empty
// when the diagnostic refuses nothing.
std::string refusalText(const Diagnostic& diagnostic);

// One diagnostic as a line without its line end; an error ends with what
// the screen shows when loading refuses the file, in ［］.
std::string formatDiagnostic(const Diagnostic& diagnostic);

// "error", "warning" or "note", as the diagnostic's line and JSON name it.
const char* severityName(Diagnostic::Severity severity);

}  // namespace senrok
