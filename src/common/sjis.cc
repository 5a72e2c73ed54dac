#include "common/sjis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace senrok {
namespace {

// The character of the well-formed UTF-8 sequence at `p`, which is past
// ASCII, moving `p` after it; nothing for a sequence that is not
// well-formed: a stray continuation byte, a form longer than needed, a
// surrogate, a character past U+10FFFF, or an unfinished sequence.
std::optional<char32_t> nextUtf8Character(const unsigned char*& p, const unsigned char* end) {
  unsigned char b = *p;
  int length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (length == 0 || end - p < length) return std::nullopt;
  char32_t code = b & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (p[i] & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  p += length;
  return code;
}

// Writes the character at `at` and returns the end; three bytes at most,
// as every Shift-JIS character lies in the basic plane.
char* putUtf8(char* at, char32_t code) {
  if (code < 0x80) {
    *at++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *at++ = static_cast<char>(0xC0 | (code >> 6));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *at++ = static_cast<char>(0xE0 | (code >> 12));
    *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return at;
}

}  // namespace

std::optional<Text> utf8ToSjis(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* end = p + utf8.size();
  while (p < end) {
    if (*p < 0x80) {  // ASCII is the same in both
      out.push_back(static_cast<char>(*p++));
      continue;
    }
    std::optional<char32_t> code = nextUtf8Character(p, end);
    if (!code || *code > 0xFFFF) return std::nullopt;
    const SjisCode* first = kSjisByCharacter;
    const SjisCode* last = kSjisByCharacter + kSjisCharacterCount;
    const SjisCode* found = std::lower_bound(
        first, last, *code, [](const SjisCode& c, char32_t character) { return c.character < character; });
    if (found == last || found->character != *code) return std::nullopt;
    if (found->code >= 0x100) out.push_back(static_cast<char>(found->code >> 8));
    out.push_back(static_cast<char>(found->code & 0xFF));
  }
  return out;
}

void appendSjisAsUtf8(std::string& out, std::string_view sjis) {
  // Through a buffer on the stack, appended a piece at a time: a line of a
  // report is one piece.
  char buffer[512];
  char* at = buffer;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis.data());
  const unsigned char* end = p + sjis.size();
  while (p < end) {
    if (at > buffer + sizeof buffer - 3) {
      out.append(buffer, static_cast<size_t>(at - buffer));
      at = buffer;
    }
    unsigned char b = *p;
    if (b < 0x80) {
      *at++ = static_cast<char>(b);
      ++p;
      continue;
    }
    // A two-byte character of the table, in the form nearly all of them take.
    int row = kSjisLeadRow[b];
    if (row >= 0 && p + 1 < end && b != 0x86) {
      unsigned column = static_cast<unsigned>(p[1]) - 0x40u;
      char32_t code =
          column < static_cast<unsigned>(kSjisTrailCount) ? kSjisDoubleByte[row][column] : kNotShiftJis;
      if (code >= 0x800 && code != kNotShiftJis) {
        at[0] = static_cast<char>(0xE0 | (code >> 12));
        at[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        at[2] = static_cast<char>(0x80 | (code & 0x3F));
        at += 3;
        p += 2;
        continue;
      }
    }
    // Everything else: the ornament, two-byte UTF-8 forms, half-width
    // katakana, bytes that begin no character.
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
    at = putUtf8(at, code);
  }
  out.append(buffer, static_cast<size_t>(at - buffer));
}

std::string sjisToUtf8(std::string_view sjis) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  appendSjisAsUtf8(out, sjis);
  return out;
}

std::optional<std::string> sjisToUtf8Strict(std::string_view sjis) {
  std::string out = sjisToUtf8(sjis);
  // No character of the table is U+FFFD; only a byte that begins none gives it.
  if (out.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;
  return out;
}

Text sj(std::string_view utf8) {
  std::optional<Text> text = utf8ToSjis(utf8);
  if (!text) {
    std::fprintf(stderr, "senrok: no Shift-JIS form for a built-in text\n");
    std::abort();
  }
  return *text;
}

}  // namespace senrok
