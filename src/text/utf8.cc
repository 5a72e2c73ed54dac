/*
 * Whole-string UTF-8 work built on the header's one decoder and one encoder, so that every
 * function here agrees on which bytes are malformed.
 */
#include "text/utf8.h"

namespace senrok {

std::u32string codePointsOf(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());  // never fewer bytes than characters
  forEachUtf8Character(utf8, [&out](char32_t code, std::string_view) { out.push_back(code); });
  return out;
}

bool isWellFormedUtf8(std::string_view utf8) {
  while (!utf8.empty()) {
    size_t length = decodeUtf8(utf8).length;
    if (length == 0) return false;
    utf8.remove_prefix(length);
  }
  return true;
}

// Sound text is copied as it is. Otherwise the text is rebuilt and can grow, since one bad byte
// becomes the three bytes of U+FFFD.
std::string wellFormedUtf8(std::string_view utf8) {
  if (isWellFormedUtf8(utf8)) return std::string(utf8);
  std::string out;
  forEachUtf8Character(utf8, [&out](char32_t code, std::string_view) { out += utf8Of(code); });
  return out;
}

std::string utf8Of(char32_t code) {
  char bytes[4];
  return std::string(bytes, putUtf8(bytes, code));
}

}  // namespace senrok
