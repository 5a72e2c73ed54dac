/*
 * Asks the locale for a width, falling back when wcwidth gives 0 or -1.
 */
#include "terminal/screen_characters.h"

#include <cwchar>

#include "text/sjis.h"

namespace senrok {

int columnsOf(char32_t code) {
  int width = ::wcwidth(static_cast<wchar_t>(code));
  if (width == 1 || width == 2) return width;
  return fixedCellsOf(code);
}

}  // namespace senrok
