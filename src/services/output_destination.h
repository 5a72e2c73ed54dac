// Where a menu cycle's results are copied: the printer or a result file.
// Text comes in Shift-JIS, the program's own encoding; a destination that
// keeps another converts it where it writes it.
#pragma once

#include <string_view>

namespace senrok {

class OutputDestination {
 public:
  virtual ~OutputDestination() = default;
  // Shift-JIS text without a line end, in one or more writes per line. Each
  // write reads as it does alone: a byte at its end that would begin a
  // two-byte character takes nothing from the next write.
  virtual void write(std::string_view sjis) = 0;
  // A line end (carriage return and line feed in a result file).
  virtual void endLine() = 0;
};

}  // namespace senrok
