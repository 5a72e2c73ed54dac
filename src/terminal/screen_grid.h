// The 80 x 25 text screen as cells: what each shows, in which colour, and
// the cursor. The terminal draws from it, and tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "services/screen.h"
#include "text/text.h"
#include "terminal/screen_characters.h"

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

// Output that streams faster than anyone can look is kept as it comes and
// laid into the cells only when something reads them (a frame, the cursor,
// a cell) or does more than write text and end lines: of a sweep's 30,000
// lines all but the last few scroll away unseen, and those are never laid
// into cells at all. Every reading sees what laying each write at once
// would have left.
class ScreenGrid {
 public:
  ScreenGrid() { clear(); }

  // Shift-JIS text at the cursor in the current colour. A character that
  // does not fit before the right edge starts the next row; after the last
  // column the cursor goes to the start of the next row at once, scrolling
  // at the bottom.
  void write(std::string_view text);
  void writeCharacter(const ScreenCharacter& character);
  void newline();
  void moveTo(int row, int column);  // clamped to the screen
  void clear();
  void setColour(int colour) { colour_ = colour; }
  // Blanks the cells from one position to another, both included, in
  // reading order; the cursor stays.
  void erase(int fromRow, int fromColumn, int toRow, int toColumn);

  int colour() const { return colour_; }
  int cursorRow() const { return settled().row_; }
  int cursorColumn() const { return settled().column_; }
  // How often the screen has scrolled, so a remembered row can follow it.
  long scrolls() const { return settled().scrolls_; }
  const Cell& cell(int row, int column) const { return settled().cells_[index(row, column)]; }

  // Rows whose cells changed since the last takeDirtyRows; bit r-1 for row r.
  unsigned takeDirtyRows() {
    settle();
    unsigned dirty = dirty_;
    dirty_ = 0;
    return dirty;
  }

  // A row as UTF-8, trailing blanks removed; a full-width character once.
  std::string rowText(int row) const;

 private:
  // A write or a line end kept for later (see the class comment).
  struct Kept {
    uint32_t bytes;  // of text, taken in turn from keptText_; 0 for a line end
    int16_t colour;
    bool lineEnd;
  };
  // How many scrolls of the kept output are kept once there are twice as
  // many: more than a screen, so that nothing before them can show.
  static constexpr int kKeptScrolls = 32;
  // The room for what is kept, taken once.
  static constexpr size_t kKeptRoom = 1024;
  static constexpr size_t kKeptTextRoom = 8192;
  void makeRoom(size_t bytes);

  // Lays what is kept into the cells. Const for the readers: what the grid
  // shows is the same before and after.
  void settle();
  const ScreenGrid& settled() const {
    const_cast<ScreenGrid*>(this)->settle();
    return *this;
  }
  // Whether the text can be kept, counting its columns if so: it ends no
  // row by itself (it stays within the row, by a bound on its columns),
  // and moves the cursor up at most at its end, ahead of a line end that
  // comes back down.
  bool keep(std::string_view text);
  // The kept output's reckoning when it starts from the cells.
  void startKeeping();
  // The columns of the row being written at most, character by character.
  int keptRowColumns() const;
  // Drops the kept output before the last kKeptScrolls scrolls, which
  // leaves the cursor at the bottom row.
  void dropUnseen();
  void layText(std::string_view text);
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

  std::vector<Kept> kept_;
  std::string keptText_;
  // Where the kept output starts from: the cells, or (after dropUnseen) the
  // start of the bottom row after a scroll, the cells not mattering.
  bool keptFromBottom_ = false;
  long scrollsBeforeKept_ = 0;
  // The kept output's own reckoning: the cursor row it leaves, the columns
  // of the row it is writing at most, whether it ends with a cursor up, and
  // the kept positions just after each of its scrolls.
  int keptRow_ = 1;
  int keptColumns_ = 0;
  bool keptUp_ = false;

  std::vector<uint32_t> keptScrolls_;

  std::array<Cell, kScreenRows * kScreenColumns> cells_;
  int top_ = 0;  // where row 1 is kept
  int row_ = 1, column_ = 1;
  int colour_ = kWhite;
  long scrolls_ = 0;
  unsigned dirty_ = 0;
  // Two bits a code: 0 not yet asked, else the columns.
  std::array<std::uint8_t, 0x10000 / 4> columns_{};
};

}  // namespace senrok
