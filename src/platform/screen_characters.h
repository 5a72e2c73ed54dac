// What a Shift-JIS text puts on the screen: characters with the number of
// columns each takes, and the cursor-up control.
#pragma once

#include <string_view>
#include <vector>

#include "common/character_cells.h"

namespace senrok {

struct ScreenCharacter {
  char32_t code = ' ';
  int columns = 1;      // 1 or 2
  bool cursorUp = false;  // the control 0x1E, which draws nothing
};

// The characters of `sjis` in order. Invalid Shift-JIS and control bytes
// other than 0x1E show as U+FFFD, so nothing is dropped unseen.
std::vector<ScreenCharacter> screenCharacters(std::string_view sjis);

// The columns a character takes: what the terminal's locale says (wcwidth);
// where the locale cannot tell, the fixed cells of the original screen.
int columnsOf(char32_t code);

}  // namespace senrok
