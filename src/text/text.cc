/*
 * Walks Shift-JIS text by whole characters where a trail byte could pass for an ASCII one; the
 * pieces returned as views point into the caller's text.
 */
#include "text/text.h"

namespace senrok {

Text toCapitals(std::string_view text) {
  Text out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(out[i]);
    if (isLeadByte(b)) {
      ++i;  // skip the trail byte
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

// A plain byte search is enough, as trail bytes start at 0x40, above the tab. An empty line gives
// one empty field.
std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    size_t n = isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    characters.push_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

bool containsCharacters(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  // Stepping by characters keeps "A" (0x41) from matching the trail byte of 0x83 0x41.
  for (size_t i = 0; i + part.size() <= text.size();) {
    if (text.substr(i, part.size()) == part) return true;
    i += isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return false;
}

}  // namespace senrok
