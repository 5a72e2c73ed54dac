// Line and column of a byte offset in a data file. Lines end as the item
// reader ends them: CR LF, a lone CR or a lone LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace senrok {

struct TextPosition {
  int line;
  int column;  // bytes from the line start, plus 1
};

// Found by counting line ends from the last offset asked for, or from the
// start for an earlier one: asked in file order, as the diagnostics are, the
// whole file is counted once, and nothing is kept for each of its lines.
class TextPositions {
 public:
  // `data` must outlive this object.
  explicit TextPositions(std::string_view data) : data_(data) {}
  TextPosition at(size_t offset) const;
  // Where a read past the last item stops: just after the last byte that is
  // not a blank or a line end, so that the end of the last line is named.
  TextPosition end() const;

 private:
  std::string_view data_;
  // Where the last count stopped: the offset, its line and that line's start.
  mutable size_t counted_ = 0, line_ = 1, lineStart_ = 0;
};

}  // namespace senrok
