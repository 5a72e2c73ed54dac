/*
 * Records where each line starts in one pass over the data, then answers each position query by
 * binary search.
 */
#include "check/text_position.h"

#include <algorithm>

namespace senrok {

TextPositions::TextPositions(std::string_view data) : data_(data) {
  lineStarts_.push_back(0);
  for (size_t i = 0; i < data.size(); ++i) {
    // Skipping to the LF makes a CR LF pair start one new line, not two.
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    if (data[i] == '\r' || data[i] == '\n') lineStarts_.push_back(i + 1);
  }
}

TextPosition TextPositions::at(size_t offset) const {
  auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  size_t line = static_cast<size_t>(next - lineStarts_.begin());
  return {static_cast<int>(line), static_cast<int>(offset - lineStarts_[line - 1] + 1)};
}

TextPosition TextPositions::end() const {
  size_t last = data_.find_last_not_of(" \r\n");
  return at(last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace senrok
