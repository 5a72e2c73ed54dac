#include "text/sjis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace senrok {

std::optional<Text> utf8ToSjis(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    if (static_cast<unsigned char>(utf8[0]) < 0x80) {  // ASCII is the same in both
      out.push_back(utf8[0]);
      utf8.remove_prefix(1);
      continue;
    }
    Utf8Character c = decodeUtf8(utf8);
    if (c.length == 0 || c.code > 0xFFFF) return std::nullopt;
    utf8.remove_prefix(c.length);
    const SjisCode* first = kSjisByCharacter;
    const SjisCode* last = kSjisByCharacter + kSjisCharacterCount;
    const SjisCode* found = std::lower_bound(
        first, last, c.code,
        [](const SjisCode& s, char32_t character) { return s.character < character; });
    if (found == last || found->character != c.code) return std::nullopt;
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
  forEachSjisCharacter(sjis, [&](char32_t code) { bytes += utf8LengthOf(code); });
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

Text sj(std::string_view utf8) {
  std::optional<Text> text = utf8ToSjis(utf8);
  if (!text) {
    std::fprintf(stderr, "senrok: no Shift-JIS form for a built-in text\n");
    std::abort();
  }
  return *text;
}

}  // namespace senrok
