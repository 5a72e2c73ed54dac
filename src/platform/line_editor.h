// A typed line echoed on the screen grid: characters, Backspace and Enter.
#pragma once

#include <vector>

#include "common/keyboard.h"
#include "common/text.h"
#include "platform/screen_grid.h"

namespace senrok {

// The longest typed line, in Shift-JIS bytes, as on the original system.
inline constexpr size_t kMaxLineBytes = 255;

class LineEditor {
 public:
  explicit LineEditor(ScreenGrid& grid);

  // Echoes and keeps a typed character. False, and nothing changes, when it
  // has no Shift-JIS form or the line is full: the caller beeps.
  bool type(char32_t code);
  // Takes back the last character, from the line and from the screen.
  void backspace();
  // Enter: the cursor goes to the start of the next row; the line.
  TypedLine finish();

 private:
  ScreenGrid& grid_;
  int startRow_, startColumn_;
  long startScrolls_;
  std::vector<Text> characters_;  // Shift-JIS
  std::vector<char32_t> typed_;
};

}  // namespace senrok
