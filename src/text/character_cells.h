// How many half-width cells a character takes on the original screen and
// printer, whatever the locale: every character that Shift-JIS writes in two
// bytes is full width.
#pragma once

#include <string_view>

#include "text/utf8.h"

namespace senrok {

// One for ASCII, half-width katakana and U+FFFD (which stands for a single
// undecodable byte); two for every other character.
int fixedCellsOf(char32_t code);

// The cells of a UTF-8 text, each character as fixedCellsOf counts it (a
// byte that begins no character is U+FFFD, one cell).
int fixedCellsOfUtf8(std::string_view utf8);

}  // namespace senrok
