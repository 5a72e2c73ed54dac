// Conversion between Shift-JIS (the CP932 table of the C library's iconv)
// and UTF-8, the encoding of today's terminals, file names and arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/character_cells.h"
#include "text/sjis_table.h"
#include "text/text.h"
#include "text/utf8.h"

namespace senrok {

// The graphic character 0x86A2 of the original character set (the menu
// banner's ornament) has no CP932 form; it is shown as U+3013, which every
// terminal draws two columns wide.
inline constexpr char32_t kOrnamentCharacter = 0x3013;

// The character that begins at `p` (before `end`): its code, U+FFFD for a
// byte that begins no character, the ornament as U+3013; and its length in
// bytes, 1 for a byte that begins none, so what follows it is read again.
inline size_t decodeSjisCharacter(const unsigned char* p, const unsigned char* end,
                                  char32_t& code) {
  unsigned char b = *p;
  if (b < 0x80) {  // ASCII
    code = b;
    return 1;
  }
  if (kSjisLeadRow[b] >= 0 && p + 1 < end) {
    code = b == 0x86 && p[1] == 0xA2 ? kOrnamentCharacter : sjisDoubleByte(b, p[1]);
    if (code != kNotShiftJis) return 2;
  }
  // Half-width katakana, or a byte that begins no character.
  code = sjisSingleByte(b);
  if (code == kNotShiftJis) code = kReplacementCharacter;
  return 1;
}

// Whether `sjis` ends where a character ends: not with a byte that could
// begin a character of two bytes with the byte after it. Texts written
// one after another read as each alone does only where each ends so.
inline bool endsWhole(std::string_view sjis) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis.data());
  const unsigned char* end = p + sjis.size();
  while (p < end) {
    if (p + 1 == end) return kSjisLeadRow[*p] < 0;
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
  }
  return true;
}

// Calls visit(code) for each character of `sjis` in order, in one pass.
template <typename Visit>
void forEachSjisCharacter(std::string_view sjis, Visit&& visit) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis.data());
  const unsigned char* end = p + sjis.size();
  while (p < end) {
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
    visit(code);
  }
}

// UTF-8 to Shift-JIS; nothing when a character has no Shift-JIS form or the
// input is not valid UTF-8.
std::optional<Text> utf8ToSjis(std::string_view utf8);

// Shift-JIS to UTF-8. A byte sequence that is not valid Shift-JIS becomes
// U+FFFD, so nothing is ever silently dropped from what a person sees.
std::string sjisToUtf8(std::string_view sjis);
// The same appended to `out`, which keeps its storage.
void appendSjisAsUtf8(std::string& out, std::string_view sjis);
// The room putSjisAsUtf8 needs for `sjis`: at most three bytes of UTF-8
// for each byte, or for a long text what it takes and two bytes more, so
// that a long line does not take three times its size.
size_t utf8Room(std::string_view sjis);
// The same written at `at`, which has utf8Room(sjis) bytes of room;
// returns the end of what was written.
char* putSjisAsUtf8(char* at, std::string_view sjis);

// A fixed text of the program written in UTF-8 in the source; the program
// itself works on its Shift-JIS bytes. Aborts on a text without a Shift-JIS
// form, which is a programming error.
Text sj(std::string_view utf8);

}  // namespace senrok
