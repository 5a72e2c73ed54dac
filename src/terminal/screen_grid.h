// The 80 x 25 text screen as cells: what each shows, in which colour, and
// the cursor. The terminal draws from it, and tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/screen.h"
#include "terminal/screen_characters.h"
#include "text/text.h"

namespace senrok {

// Eight bytes, so that a row is ten cache lines: streaming output blanks a
// row for every line it writes.
struct Cell {
  Cell() = default;
  Cell(char32_t c, int colourOf, int columnsOf)
      : code(c), colour(static_cast<int16_t>(colourOf)), columns(static_cast<int8_t>(columnsOf)) {}

  char32_t code = ' ';
  int16_t colour = kWhite;
  // 2: the left half of a full-width character, 0: its right half.
  int8_t columns = 1;
};
static_assert(sizeof(Cell) == 8);

class ScreenGrid {
 public:
  ScreenGrid() { clear(); }

  // Shift-JIS text at the cursor in the current colour. A character that
  // does not fit before the right edge starts the next row; after the last
  // column the cursor goes to the start of the next row at once, scrolling
  // at the bottom.
  void write(std::string_view text);
  void newline();
  void moveTo(int row, int column);  // clamped to the screen
  void clear();
  void setColour(int colour) { colour_ = colour; }
  // Blanks the cells from one position to another, both included, in
  // reading order; the cursor stays.
  void erase(int fromRow, int fromColumn, int toRow, int toColumn);

  int colour() const { return colour_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  // How often the screen has scrolled, so a remembered row can follow it.
  long scrolls() const { return scrolls_; }
  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }

  // Rows whose cells changed since the last takeDirtyRows; bit r-1 for row r.
  unsigned takeDirtyRows() {
    unsigned dirty = dirty_;
    dirty_ = 0;
    return dirty;
  }

  // A row as UTF-8, trailing blanks removed; a full-width character once.
  std::string rowText(int row) const;

  // The rows that scrolled away since the screen was last cleared, oldest
  // first, at most kScrolledRowsKept of them: what a mode showed before the
  // rows on the screen, for reading back.
  static constexpr size_t kScrolledRowsKept = 8000;
  using Row = std::array<Cell, kScreenColumns>;
  size_t scrolledRows() const { return scrolledCount_; }
  // Row i of them, 0 the oldest.
  const Row& scrolledRow(size_t i) const {
    return scrolled_[(scrolledStart_ + i) % kScrolledRowsKept];
  }

 private:
  void layCharacter(const ScreenCharacter& character);
  void layLineEnd();

  // The rows are kept as a ring, so a scroll moves the top instead of the
  // cells.
  size_t index(int row, int column) const {
    return static_cast<size_t>(((top_ + row - 1) % kScreenRows) * kScreenColumns + (column - 1));
  }
  // columnsOf, asked once per character of the basic plane: the locale's
  // answer does not change while the screen is up, and asking costs more
  // than drawing the character.
  int columns(char32_t code);
  void put(int row, int column, const Cell& cell);
  void breakWideCharacterAt(int row, int column);
  void scrollUp();

  std::array<Cell, kScreenRows * kScreenColumns> cells_;
  int top_ = 0;  // where row 1 is kept
  int row_ = 1, column_ = 1;
  int colour_ = kWhite;
  long scrolls_ = 0;
  unsigned dirty_ = 0;
  // A ring of kScrolledRowsKept rows, taken at the first scroll and kept,
  // so that output obtains no storage as it streams.
  std::vector<Row> scrolled_;
  size_t scrolledStart_ = 0, scrolledCount_ = 0;
  // Two bits a code: 0 not yet asked, else the columns.
  std::array<std::uint8_t, 0x10000 / 4> columns_{};
};

}  // namespace senrok
