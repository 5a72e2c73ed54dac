/*
 * Decodes UTF-8 into characters and adds up their cells. charactersOf() walks the bytes with
 * decodeOne(), and textCells() sums over its result, so malformed bytes count as the replacement
 * character.
 */
#include "pages/text_cells.h"

#include "text/character_cells.h"

namespace senrok::pages {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character at the start of `bytes` and its length, or 0 when the bytes
// there are not a well-formed (shortest, non-surrogate) UTF-8 character.
size_t decodeOne(std::string_view bytes, char32_t& code) {
  // `bytes` must not be empty.
  unsigned char lead = static_cast<unsigned char>(bytes[0]);
  size_t n;
  char32_t least;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // C0 and C1 are left out, since they could only begin overlong forms.
    n = 2, least = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, least = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < n) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char b = static_cast<unsigned char>(bytes[k]);
    if (!isContinuation(b)) return 0;
    // Adds six bits a byte: E6 9D B1 gives 0x6, 0x19D, then 0x6771, which is 東.
    code = (code << 6) | (b & 0x3F);
  }
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // `least` rejects characters written in more bytes than they need.
  if (code < least || code > 0x10FFFF || surrogate) return 0;
  return n;
}

}  // namespace

std::u32string charactersOf(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t code = 0;
    size_t n = decodeOne(utf8.substr(i), code);
    out.push_back(n == 0 ? kReplacementCharacter : code);
    // After a failure only one byte is passed, so the next may still begin a good character.
    i += n == 0 ? 1 : n;
  }
  return out;
}

int textCells(std::string_view utf8) {
  int cells = 0;
  for (char32_t code : charactersOf(utf8)) cells += fixedCellsOf(code);
  return cells;
}

}  // namespace senrok::pages
