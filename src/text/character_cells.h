// How many half-width cells a character takes on the original screen and
// printer, whatever the locale: every character that Shift-JIS writes in two
// bytes is full width.
#pragma once

namespace senrok {

// U+FFFD: what a byte sequence that cannot be decoded shows as.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One for ASCII, half-width katakana and U+FFFD (which stands for a single
// undecodable byte); two for every other character.
int fixedCellsOf(char32_t code);

}  // namespace senrok
