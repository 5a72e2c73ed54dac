#include "text/character_cells.h"

namespace senrok {

int fixedCellsOf(char32_t code) {
  bool narrow = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) || code == kReplacementCharacter;
  return narrow ? 1 : 2;
}

}  // namespace senrok
