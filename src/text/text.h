// Text: Shift-JIS bytes. Every operation counts bytes, not characters, and
// compares exactly, because station names are matched byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace senrok {

using Text = std::string;

// True for a byte that opens a two-byte Shift-JIS character.
inline bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The ASCII letters a to z in capitals; the second byte of a two-byte
// character is left alone even when it happens to be a lower-case letter.
Text toCapitals(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The whole characters of a text, one or two bytes each; a lead byte at the
// very end stands alone.
std::vector<std::string_view> charactersOf(std::string_view text);

// Whether `part` stands in `text` on character boundaries: a trail byte and
// the lead byte after it never make a match.
bool containsCharacters(std::string_view text, std::string_view part);

// The fields of a line between its tabs, as many as it has tabs and one
// more; a tab is never part of a character in Shift-JIS nor in UTF-8.
std::vector<std::string_view> tabFields(std::string_view line);

inline bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace senrok
