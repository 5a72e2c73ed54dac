// The keyboard: single keys, with and without waiting, and typed lines.
#pragma once

#include "common/text.h"

namespace senrok {

// The escape key reads as this one-byte text.
inline constexpr char kEscapeKey = 0x1B;

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key, not echoed; its Shift-JIS text.
  virtual Text waitKey() = 0;
  // The waiting key without waiting; the empty text when there is none.
  virtual Text pollKey() = 0;
  // One typed line in Shift-JIS, echoed on the screen and ended by Enter;
  // afterwards the cursor stands at the start of the next row.
  virtual Text readLine() = 0;
};

}  // namespace senrok
