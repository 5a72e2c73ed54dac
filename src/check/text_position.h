// Line and column of a byte offset in a data file. Lines end as the item
// reader ends them: CR LF, a lone CR or a lone LF.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace senrok {

struct TextPosition {
  int line;
  int column;  // bytes from the line start, plus 1
};

class TextPositions {
 public:
  // `data` must outlive this object.
  explicit TextPositions(std::string_view data);
  TextPosition at(size_t offset) const;
  // Where a read past the last item stops: just after the last byte that is
  // not a blank or a line end, so that the end of the last line is named.
  TextPosition end() const;

 private:
  std::string_view data_;
  std::vector<size_t> lineStarts_;
};

}  // namespace senrok
