// The characters of Shift-JIS codes, as the C library's CP932 converter
// decodes them, and the codes of characters as it encodes them, looked up
// without a converter.
#pragma once

#include <array>
#include <cstdint>

namespace senrok {

// What a lookup gives for a code that is no character.
inline constexpr char32_t kNotShiftJis = 0xFFFF;

inline constexpr int kSjisLeadCount = 60;    // 0x81-0x9F and 0xE0-0xFC
inline constexpr int kSjisTrailCount = 189;  // 0x40-0xFC, 0x7F included
extern const char16_t kSjisDoubleByte[kSjisLeadCount][kSjisTrailCount];

// The UTF-8 form of a character of kSjisDoubleByte, to be copied in one
// four-byte move of which the first `length` bytes count; length 0 for a
// code that is no character.
struct Utf8Form {
  char bytes[3];
  unsigned char length;
};
static_assert(sizeof(Utf8Form) == 4);
extern const std::array<std::array<Utf8Form, kSjisTrailCount>, kSjisLeadCount> kSjisDoubleByteUtf8;

// A character beyond ASCII and its code: one byte below 0x100, else the
// lead byte and the trail byte.
struct SjisCode {
  char16_t character;
  uint16_t code;
};
inline constexpr int kSjisCharacterCount = 9278;
// Every character of the basic plane that has a code, in character order.
// Some have a code that decodes to another character (U+00A5 to 0x5C).
extern const SjisCode kSjisByCharacter[kSjisCharacterCount];

// The character of a one-byte code: ASCII as it is, half-width katakana at
// 0xA1-0xDF; kNotShiftJis for a lead byte and for 0x80, 0xA0, 0xFD-0xFF.
inline char32_t sjisSingleByte(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
  return kNotShiftJis;
}

// For each byte, its row of kSjisDoubleByte when it is a lead byte, else -1.
inline constexpr std::array<signed char, 256> kSjisLeadRow = [] {
  std::array<signed char, 256> rows{};
  for (int b = 0; b < 256; ++b) {
    rows[b] = static_cast<signed char>(b >= 0x81 && b <= 0x9F   ? b - 0x81
                                       : b >= 0xE0 && b <= 0xFC ? b - 0xE0 + 31
                                                                : -1);
  }
  return rows;
}();

// The character of the two-byte code `lead` `trail`, or kNotShiftJis.
inline char32_t sjisDoubleByte(unsigned char lead, unsigned char trail) {
  int row = kSjisLeadRow[lead];
  unsigned column = static_cast<unsigned>(trail) - 0x40u;
  if (row < 0 || column >= static_cast<unsigned>(kSjisTrailCount)) return kNotShiftJis;
  return kSjisDoubleByte[row][column];
}

}  // namespace senrok
