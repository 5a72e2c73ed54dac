#include "text/sjis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

char* putSjisAsUtf8(char* at, std::string_view sjis) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis.data());
  const unsigned char* end = p + sjis.size();
  while (p < end) {
    unsigned char b = *p;
    if (b < 0x80) {
      *at++ = static_cast<char>(b);
      ++p;
      continue;
    }
    // A two-byte character of the table: one lookup, one four-byte move,
    // which utf8Room leaves room for.
    int row = kSjisLeadRow[b];
    if (row >= 0 && p + 1 < end) {
      unsigned column = static_cast<unsigned>(p[1]) - 0x40u;
      if (column < static_cast<unsigned>(kSjisTrailCount)) {
        const Utf8Form& form = kSjisDoubleByteUtf8[static_cast<size_t>(row)][column];
        if (form.length != 0) {
          std::memcpy(at, &form, sizeof form);
          at += form.length;
          p += 2;
          continue;
        }
      }
    }
    // Everything else: the ornament, half-width katakana, bytes that begin
    // no character.
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
    at = putUtf8(at, code);
  }
  return at;
}

size_t utf8Room(std::string_view sjis) {
  // A report's pieces are short: the bound costs nothing to work out.
  constexpr size_t kLong = 4096;
  if (sjis.size() <= kLong) return 3 * sjis.size();
  size_t bytes = 0;
  forEachSjisCharacter(sjis, [&](char32_t code) { bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : 3; });
  // Two more for the four-byte move of the last character, which may be a
  // two-byte form.
  return bytes + 2;
}

void appendSjisAsUtf8(std::string& out, std::string_view sjis) {
  if (sjis.empty()) return;  // as the line a destination gathers often is
  // Written in place into the room it needs, then cut to what it took.
  size_t start = out.size();
  out.resize(start + utf8Room(sjis));
  char* end = putSjisAsUtf8(out.data() + start, sjis);
  out.resize(static_cast<size_t>(end - out.data()));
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
