// Lines of text laid on printed pages on an exact grid of half-width cells,
// so that the columns of a listing line up on paper as on the screen.
#pragma once

#include <map>
#include <string>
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
  double top = 0;   // the top edge of row 0
  // Where the baseline of a row lies below the row's top edge.
  double baselineDrop = 10.1;
  double headerSize = 8;
  double headerBaseline = 0;  // from the top of the page
};

// The grid of 80 columns by 60 rows (fewer on paper too short for them),
// centred across `page`, with the margin's header above the first row.
PrintGrid printGridFor(PageSize page);

// What the margin above the lines says on every page, in UTF-8, besides
// the page's number "n / N".
struct PageHeader {
  std::string printedAt;             // the date of printing
  std::string asOf;                  // the data's as-of text
  std::vector<std::string> queries;  // the pairs of stations asked
};

// Prints lines one after another: a character starts at its cell (a
// full-width one takes two), a line wider than the grid goes on in the next
// row, and a new page begins after the last row. Each page carries the
// header above its first row, its number "n / N" at the right.
class PagePrinter {
 public:
  PagePrinter(Canvas& canvas, PageSize page, PageHeader header = {});

  // One line of UTF-8 text without its line end. A tab moves to the next
  // multiple of eight columns; other control characters and the
  // noncharacters (U+FDD0 to U+FDEF, U+xFFFE, U+xFFFF) show as U+FFFD.
  void addLine(std::string_view utf8);
  // Draws the pages (there is always one), now that their number is known,
  // and ends the document; false when it could not be written.
  bool finish();

  int pages() const;
  const PrintGrid& grid() const { return grid_; }

 private:
  struct Cell {
    char32_t code;
    int column;
    int cells;
  };
  void drawRow(int row, const std::vector<Cell>& cells);
  bool hasNaturalAdvance(char32_t code, int cells);
  void header(int page);

  Canvas& canvas_;
  PageSize pageSize_;
  PrintGrid grid_;
  PageHeader header_;
  std::vector<std::vector<Cell>> rows_;
  std::map<char32_t, bool> natural_;
};

}  // namespace senrok::pages
