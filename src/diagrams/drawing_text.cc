#include "diagrams/drawing_text.h"

#include "text/sjis.h"

namespace senrok::diagrams {

std::string shownName(const Text& sjis) {
  // Shift-JIS counts cells as bytes: a two-byte character is two cells wide,
  // a one-byte one (ASCII, half-width katakana) one cell.
  if (static_cast<int>(sjis.size()) <= kLongestName) return sjisToUtf8(sjis);
  size_t end = 0;
  while (end < sjis.size()) {
    size_t length = isLeadByte(static_cast<unsigned char>(sjis[end])) ? 2 : 1;
    if (static_cast<int>(end + length) > kLongestName - 2) break;
    end += length;
  }
  return sjisToUtf8(sjis.substr(0, end)) + "…";
}

std::string stationLabel(const Station& station) {
  std::string label = shownName(station.stationName);
  if (station.placeName != station.stationName) label += "(" + shownName(station.placeName) + ")";
  return label;
}

}  // namespace senrok::diagrams
