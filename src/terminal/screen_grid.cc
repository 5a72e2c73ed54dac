/*
 * Lays text into a ring of screen rows. write splits it into characters and layCharacter puts each
 * at the cursor, going through layLineEnd when the row is full, which scrolls on the last row.
 * Scrolling moves top_ instead of cells, so 1-based positions must pass through index. Changed
 * rows are marked in dirty_ until they are taken.
 */
#include "terminal/screen_grid.h"

#include <algorithm>

#include "text/utf8.h"

namespace senrok {
namespace {

constexpr unsigned kAllRows = (1u << kScreenRows) - 1;

}  // namespace

void ScreenGrid::write(std::string_view text) {
  forEachScreenCharacter(
      text, [this](char32_t code) { return columns(code); },
      [this](const ScreenCharacter& character) { layCharacter(character); });
}

void ScreenGrid::newline() { layLineEnd(); }

int ScreenGrid::columns(char32_t code) {
  if (code > 0xFFFF) return columnsOf(code);
  // Four codes share a byte: 0x3042 uses bits 4 and 5 of byte 0xC10. Zero can stand for not asked
  // because a width is 1 or 2.
  std::uint8_t& slot = columns_[code / 4];
  int shift = static_cast<int>(code % 4) * 2;
  int known = (slot >> shift) & 3;
  if (known != 0) return known;
  int asked = columnsOf(code);
  slot = static_cast<std::uint8_t>(slot | (asked << shift));
  return asked;
}

void ScreenGrid::layCharacter(const ScreenCharacter& character) {
  if (character.cursorUp) {
    row_ = std::max(1, row_ - 1);
    return;
  }
  // A full-width character is never split at the right edge.
  if (column_ + character.columns - 1 > kScreenColumns) layLineEnd();
  bool wide = character.columns == 2;
  Cell* here = &cells_[index(row_, column_)];
  if (here[0].columns == 1 && (!wide || here[1].columns == 1)) {
    // Over narrow characters, no full-width one is broken.
    here[0] = Cell{character.code, colour_, character.columns};
    if (wide) here[1] = Cell{' ', colour_, 0};
    dirty_ |= 1u << (row_ - 1);
  } else {
    put(row_, column_, Cell{character.code, colour_, character.columns});
    // The first put has already detached this cell from any old character, so this one cannot
    // blank the left half just written.
    if (wide) put(row_, column_ + 1, Cell{' ', colour_, 0});
  }
  column_ += character.columns;
  // Wrapping at once keeps column_ within the row; one column further, index would give a cell of
  // another row.
  if (column_ > kScreenColumns) layLineEnd();
}

void ScreenGrid::put(int row, int column, const Cell& cell) {
  breakWideCharacterAt(row, column);
  cells_[index(row, column)] = cell;
  dirty_ |= 1u << (row - 1);
}

// Overwriting one half of a full-width character blanks its other half.
void ScreenGrid::breakWideCharacterAt(int row, int column) {
  Cell& here = cells_[index(row, column)];
  if (here.columns == 0 && column > 1) {
    Cell& left = cells_[index(row, column - 1)];
    left.code = ' ';
    left.columns = 1;
  } else if (here.columns == 2 && column < kScreenColumns) {
    Cell& right = cells_[index(row, column + 1)];
    right.code = ' ';
    right.columns = 1;
  }
  here.columns = 1;
}

void ScreenGrid::layLineEnd() {
  column_ = 1;
  if (row_ == kScreenRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

void ScreenGrid::scrollUp() {
  if (scrolled_.empty()) scrolled_.resize(kScrolledRowsKept);
  // In a full ring this is the oldest row's slot, overwritten below as the start moves on.
  size_t slot = (scrolledStart_ + scrolledCount_) % kScrolledRowsKept;
  if (scrolledCount_ == kScrolledRowsKept) {
    scrolledStart_ = (scrolledStart_ + 1) % kScrolledRowsKept;  // the oldest gives way
  } else {
    ++scrolledCount_;
  }
  std::copy_n(&cells_[index(1, 1)], kScreenColumns, scrolled_[slot].begin());
  // The old top row becomes the new bottom row, blank.
  std::fill_n(&cells_[index(1, 1)], kScreenColumns, Cell{' ', colour_, 1});
  // Moved only after the copy and fill, which address the old top as row 1. From 24 it wraps to 0,
  // and row 25 is then kept at 24.
  top_ = (top_ + 1) % kScreenRows;
  ++scrolls_;
  dirty_ = kAllRows;
}

void ScreenGrid::moveTo(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
}

void ScreenGrid::clear() {
  cells_.fill(Cell{' ', colour_, 1});
  // scrolls_ is not reset, so counts remembered before a clear still compare.
  scrolledStart_ = scrolledCount_ = 0;
  row_ = column_ = 1;
  dirty_ = kAllRows;
}

void ScreenGrid::erase(int fromRow, int fromColumn, int toRow, int toColumn) {
  // Positions in reading order, 0 at row 1, column 1.
  auto order = [](int row, int column) {
    return (std::clamp(row, 1, kScreenRows) - 1) * kScreenColumns +
           std::clamp(column, 1, kScreenColumns) - 1;
  };
  // Position 80 is row 2, column 1. An end before the start erases nothing.
  for (int i = order(fromRow, fromColumn); i <= order(toRow, toColumn); ++i) {
    put(i / kScreenColumns + 1, i % kScreenColumns + 1, Cell{' ', colour_, 1});
  }
}

std::string ScreenGrid::rowText(int row) const {
  std::string text;
  size_t kept = 0;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& c = cell(row, column);
    if (c.columns == 0) continue;
    text += utf8Of(c.code);
    // The length up to the last character other than a space, so inner spaces stay.
    if (c.code != ' ') kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace senrok
