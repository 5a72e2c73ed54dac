// Lines of text laid on printed pages on an exact grid of half-width cells,
// so that the columns of a listing line up on paper as on the screen.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "pages/canvas.h"
#include "pages/page_size.h"

namespace senrok::pages {

// Where the cells of a page are, in points.
struct PrintGrid {
  int columns = 80;
  int rowsPerPage = 60;
  double fontSize = 10.5;
  double cellWidth = 5.25;  // half the font size: a half-width advance
  double rowHeight = 12.25;
  double left = 0;  // the left edge of column 0
  double top = 0;  // the top edge of row 0
  // Where the baseline of a row lies below the row's top edge.
  double baselineDrop = 10.1;
  double footerSize = 8;
  double footerBaseline = 0;  // from the top of the page
};

// The grid of 80 columns by 60 rows, centred across `page`, with the page
// number below the last row.
PrintGrid printGridFor(PageSize page);

// Prints lines one after another: a character starts at its cell (a
// full-width one takes two), a line wider than the grid goes on in the next
// row, and a new page begins after the last row. Each page carries its
// number, "- N -", centred below the grid.
class PagePrinter {
 public:
  PagePrinter(Canvas& canvas, PageSize page);

  // One line of UTF-8 text without its line end. A tab moves to the next
  // multiple of eight columns; other control characters show as U+FFFD.
  void addLine(std::string_view utf8);
  // Ends the last page (there is always one) and the document; false when
  // it could not be written.
  bool finish();

  int pages() const { return page_; }
  const PrintGrid& grid() const { return grid_; }

 private:
  struct Cell {
    char32_t code;
    int column;
    int cells;
  };
  void startRow();
  void drawRow(const std::vector<Cell>& row);
  bool hasNaturalAdvance(char32_t code, int cells);
  void footer();

  Canvas& canvas_;
  PageSize pageSize_;
  PrintGrid grid_;
  int page_ = 1;
  int row_ = -1;  // the row being written on the current page
  std::map<char32_t, bool> natural_;
};

}  // namespace senrok::pages
