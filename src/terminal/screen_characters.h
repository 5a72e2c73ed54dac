// What a Shift-JIS text puts on the screen: characters with the number of
// columns each takes, and the cursor-up control.
#pragma once

#include <string_view>

#include "services/screen.h"
#include "text/character_cells.h"
#include "text/sjis.h"

namespace senrok {

struct ScreenCharacter {
  char32_t code = ' ';
  int columns = 1;        // 1 or 2
  bool cursorUp = false;  // the control 0x1E, which draws nothing
};

// The columns a character takes: what the terminal's locale says (wcwidth);
// where the locale cannot tell, the fixed cells of the original screen.
int columnsOf(char32_t code);

// A control character, which the screen shows as U+FFFD (all but the
// cursor-up control).
inline bool isScreenControl(char32_t code) { return code < 0x20 || code == 0x7F; }

// Calls visit(character) for the characters of `sjis` in order, with the
// columns each takes from columns(code). Invalid Shift-JIS and control
// bytes other than 0x1E show as U+FFFD, so nothing is dropped unseen.
template <typename Columns, typename Visit>
void forEachScreenCharacter(std::string_view sjis, Columns&& columns, Visit&& visit) {
  forEachSjisCharacter(sjis, [&columns, &visit](char32_t code) {
    if (code == static_cast<unsigned char>(kCursorUp)) {
      visit(ScreenCharacter{0, 0, true});
      return;
    }
    if (isScreenControl(code)) code = kReplacementCharacter;
    visit(ScreenCharacter{code, columns(code), false});
  });
}

// The same with columnsOf.
template <typename Visit>
void forEachScreenCharacter(std::string_view sjis, Visit&& visit) {
  forEachScreenCharacter(sjis, columnsOf, visit);
}

}  // namespace senrok
