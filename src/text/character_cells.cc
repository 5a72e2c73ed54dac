/*
 * Sums per-character widths, which come from code ranges alone, over a decoded text.
 */
#include "text/character_cells.h"

namespace senrok {

int fixedCellsOf(char32_t code) {
  // U+FF71 gives 1, U+00B1 gives 2.
  bool narrow = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) || code == kReplacementCharacter;
  return narrow ? 1 : 2;
}

int fixedCellsOfUtf8(std::string_view utf8) {
  int cells = 0;
  forEachUtf8Character(utf8,
                       [&cells](char32_t code, std::string_view) { cells += fixedCellsOf(code); });
  return cells;
}

}  // namespace senrok
