// Where a menu cycle's results are copied: the printer or a result file.
#pragma once

#include <string_view>

#include "text/text.h"

namespace senrok {

class OutputDestination {
 public:
  virtual ~OutputDestination() = default;
  // Shift-JIS text without a line end, in one or more writes per line.
  virtual void write(const Text& text) = 0;
  // A text whose UTF-8 form is known already (a fixed text of the
  // program, or ASCII), for a destination that can use it.
  virtual void writeBoth(std::string_view sjis, std::string_view /*utf8*/) { write(Text(sjis)); }
  // A line end (carriage return and line feed in a result file).
  virtual void endLine() = 0;
  // Whether it keeps the UTF-8 form of what writeBoth gives it: a sink
  // beside a screen then gathers each line in that form too, from the
  // forms the fixed texts carry, so that they are not converted again.
  virtual bool takesUtf8() const { return false; }
};

}  // namespace senrok
