#include "check/text_position.h"

#include <algorithm>

namespace senrok {

TextPosition TextPositions::at(size_t offset) const {
  offset = std::min(offset, data_.size());
  if (offset < counted_) counted_ = 0, line_ = 1, lineStart_ = 0;
  for (size_t i = counted_; i < offset; ++i) {
    // CR LF ends a line at its LF; a lone CR or LF ends one by itself.
    if (data_[i] == '\r' && i + 1 < data_.size() && data_[i + 1] == '\n') continue;
    if (data_[i] == '\r' || data_[i] == '\n') ++line_, lineStart_ = i + 1;
  }
  counted_ = offset;
  return {static_cast<int>(line_), static_cast<int>(offset - lineStart_ + 1)};
}

TextPosition TextPositions::end() const {
  size_t last = data_.find_last_not_of(" \r\n");
  return at(last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace senrok
