// Where a menu cycle's results are copied: the printer or a result file.
#pragma once

#include "common/text.h"

namespace senrok {

class OutputDestination {
 public:
  virtual ~OutputDestination() = default;
  // Shift-JIS text without a line end.
  virtual void write(const Text& text) = 0;
  // A line end (carriage return and line feed in a result file).
  virtual void endLine() = 0;
};

}  // namespace senrok
