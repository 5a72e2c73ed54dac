// UTF-8, the encoding of today's terminals, file names, arguments, paper
// and standard output: the program's one decoder and encoder of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace senrok {

// A character read from UTF-8: its code and the bytes it took.
struct Utf8Character {
  char32_t code = 0;
  size_t length = 0;  // 0: the bytes there begin no well-formed character
};

// The well-formed character at the start of `bytes`. A stray continuation
// byte, a form longer than needed, a surrogate, a code past U+10FFFF and a
// sequence cut short are none: length 0.
inline Utf8Character decodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  unsigned char lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || bytes.size() < length) return {};
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char b = static_cast<unsigned char>(bytes[k]);
    if ((b & 0xC0) != 0x80) return {};
    code = (code << 6) | (b & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

// U+FFFD: what a byte sequence that cannot be decoded shows as.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Calls visit(code, bytes) for each character of `utf8` in order; each byte
// that begins no well-formed character is U+FFFD of that one byte, so
// nothing is dropped unseen.
template <typename Visit>
void forEachUtf8Character(std::string_view utf8, Visit&& visit) {
  while (!utf8.empty()) {
    Utf8Character c = decodeUtf8(utf8);
    if (c.length == 0) c = {kReplacementCharacter, 1};
    visit(c.code, utf8.substr(0, c.length));
    utf8.remove_prefix(c.length);
  }
}

// The characters of `utf8`, read as forEachUtf8Character reads them.
std::u32string codePointsOf(std::string_view utf8);

// `utf8` with each byte that begins no well-formed character replaced by
// U+FFFD; well-formed text comes back as it is.
std::string wellFormedUtf8(std::string_view utf8);

// Whether `utf8` is well-formed throughout.
bool isWellFormedUtf8(std::string_view utf8);

// The bytes `code` takes in UTF-8: 1 to 4.
inline size_t utf8LengthOf(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Writes `code` at `at`, which has room for utf8LengthOf(code) bytes, and
// returns the end.
inline char* putUtf8(char* at, char32_t code) {
  if (code < 0x80) {
    *at++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *at++ = static_cast<char>(0xC0 | (code >> 6));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *at++ = static_cast<char>(0xE0 | (code >> 12));
    *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | (code >> 18));
    *at++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return at;
}

// One character as UTF-8.
std::string utf8Of(char32_t code);

}  // namespace senrok
