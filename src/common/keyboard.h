// The keyboard: single keys, with and without waiting, and typed lines.
#pragma once

#include <string>

#include "common/text.h"

namespace senrok {

// A typed line in two forms: the Shift-JIS bytes the program works on, and
// the characters as they were typed, in UTF-8. Several characters share one
// Shift-JIS form (U+301C and U+FF5E, for one), so a file is named by the
// typed characters.
struct TypedLine {
  Text sjis;
  std::string typed;
};

// The escape key reads as this one-byte text.
inline constexpr char kEscapeKey = 0x1B;

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key, not echoed; its Shift-JIS text.
  virtual Text waitKey() = 0;
  // The waiting key without waiting; the empty text when there is none.
  virtual Text pollKey() = 0;
  // One typed line, echoed on the screen and ended by Enter; afterwards the
  // cursor stands at the start of the next row.
  virtual TypedLine readLine() = 0;
};

}  // namespace senrok
