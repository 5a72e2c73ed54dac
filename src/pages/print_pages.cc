/*
 * Cuts lines of text into rows of cells and draws those rows page by page on a canvas. addLine()
 * does all the wrapping and only stores rows. Nothing reaches the canvas until finish(), because
 * every header shows the total number of pages, which is known only after the last line. finish()
 * then walks rows_ in slices of rowsPerPage and hands each non-empty row to drawRow(), which asks
 * hasNaturalAdvance() which characters may share one piece of text.
 */
#include "pages/print_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/character_cells.h"
#include "text/utf8.h"

namespace senrok::pages {
namespace {

constexpr int kTabStop = 8;
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kHeaderInk{0.35, 0.35, 0.35};
// Room above and below the grid: the header, and what a printer cannot
// reach at the edges of the paper.
constexpr double kMarginsHeight = 96;

// Control characters, and the noncharacters, which the PDF surface refuses
// to write at all: each is shown as U+FFFD.
bool isUnprintable(char32_t code) {
  // The mask ignores the lowest bit and the plane, so U+FFFE, U+FFFF, U+1FFFE and U+1FFFF all
  // match.
  bool nonCharacter = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || nonCharacter;
}

}  // namespace

PrintGrid printGridFor(PageSize page) {
  PrintGrid grid;
  int fits = static_cast<int>((page.height - kMarginsHeight) / grid.rowHeight);
  // At least one row, even on paper lower than the margins, since pages() divides by this number.
  // For a height of 792, (792 - 96) / 12.25 is 56.8, so 56 rows fit.
  grid.rowsPerPage = std::max(1, std::min(grid.rowsPerPage, fits));
  double width = grid.columns * grid.cellWidth;
  double height = grid.rowsPerPage * grid.rowHeight;
  grid.left = (page.width - width) / 2;
  grid.top = (page.height - height) / 2 - 5;
  grid.headerBaseline = grid.top - 8;
  return grid;
}

PagePrinter::PagePrinter(Canvas& canvas, PageSize page, PageHeader header)
    : canvas_(canvas), pageSize_(page), grid_(printGridFor(page)), header_(std::move(header)) {}

// Rounds up: 60 rows at 60 a page give 119 / 60 = 1, and 61 give 120 / 60 = 2. No rows give 0,
// raised to 1.
int PagePrinter::pages() const {
  return std::max<int>(
      1, static_cast<int>((rows_.size() + grid_.rowsPerPage - 1) / grid_.rowsPerPage));
}

void PagePrinter::addLine(std::string_view utf8) {
  std::vector<Cell> row;
  int column = 0;
  auto endRow = [&] {
    // An empty row is stored too, so a blank line keeps its height on the page. The clear() after
    // the move makes `row` surely empty for reuse.
    rows_.push_back(std::move(row));
    row.clear();
    column = 0;
  };
  for (char32_t code : codePointsOf(utf8)) {
    // Tabs must be caught before isUnprintable(), which counts them as control characters. They
    // store no cell and only leave a gap in the columns.
    if (code == '\t') {
      if (column >= grid_.columns) endRow();
      // From column 3 this goes to 8, and from 8 to 16. A tab met at column 80 has already begun a
      // new row, so it lands on 8 there.
      column = std::min(grid_.columns, (column / kTabStop + 1) * kTabStop);
      continue;
    }
    if (isUnprintable(code)) code = kReplacementCharacter;
    int cells = fixedCellsOf(code);
    // Only passing the edge wraps: a character that ends at column 80 stays, while a full-width
    // one at column 79 would end at 81 and moves down whole.
    if (column + cells > grid_.columns) endRow();
    row.push_back({code, column, cells});
    column += cells;
  }
  endRow();
}

// Draws runs of characters whose own advance is exactly their cells as one
// piece of text each, which keeps the text natural to copy; any other
// character is placed on its own at its cell, so the columns hold anyway.
void PagePrinter::drawRow(int rowOnPage, const std::vector<Cell>& row) {
  double baseline = grid_.top + rowOnPage * grid_.rowHeight + grid_.baselineDrop;
  TextStyle style;
  style.size = grid_.fontSize;
  style.colour = kInk;
  auto draw = [&](size_t from, size_t to) {
    std::string text;
    for (size_t k = from; k < to; ++k) text += utf8Of(row[k].code);
    // Limits the text to the cells it covers, so a lone character with a wider glyph has only its
    // own room.
    style.maxWidth = (row[to - 1].column + row[to - 1].cells - row[from].column) * grid_.cellWidth;
    canvas_.text(grid_.left + row[from].column * grid_.cellWidth, baseline, text, style);
  };
  auto natural = [&](size_t k) { return hasNaturalAdvance(row[k].code, row[k].cells); };
  for (size_t i = 0; i < row.size();) {
    if (row[i].code == ' ') {
      ++i;
    } else if (!natural(i)) {
      draw(i, i + 1);
      ++i;
    } else {
      size_t j = i + 1;
      // A run also ends where the columns jump, as they do after a tab, since text drawn in one
      // piece could not show the gap.
      while (j < row.size() && row[j].column == row[j - 1].column + row[j - 1].cells && natural(j))
        ++j;
      // Trailing blanks are not drawn. The search stops at row[i] at the latest, which is no blank
      // here.
      size_t end = j;
      while (row[end - 1].code == ' ') --end;
      draw(i, end);
      i = j;
    }
  }
}

// Remembers the answer by character alone. That is enough because addLine() derives the cells from
// the character and the font size stays that of grid_.
bool PagePrinter::hasNaturalAdvance(char32_t code, int cells) {
  auto known = natural_.find(code);
  if (known != natural_.end()) return known->second;
  double advance = canvas_.textWidth(utf8Of(code), grid_.fontSize);
  bool exact = std::abs(advance - cells * grid_.cellWidth) < 0.001;
  natural_.emplace(code, exact);
  return exact;
}

void PagePrinter::header(int page) {
  TextStyle style;
  style.size = grid_.headerSize;
  style.colour = kHeaderInk;
  std::string left = header_.printedAt;
  auto add = [&left](const std::string& part) {
    if (!part.empty()) left += (left.empty() ? "" : "  ") + part;
  };
  add(header_.asOf);
  if (!header_.queries.empty()) {
    // Cannot wrap below zero inside this check. Two queries give the first one followed by "ほか1件".
    size_t more = header_.queries.size() - 1;
    add(header_.queries.front() + (more > 0 ? " ほか" + std::to_string(more) + "件" : ""));
  }
  if (!left.empty()) canvas_.text(grid_.left, grid_.headerBaseline, left, style);
  style.anchor = Anchor::end;
  canvas_.text(grid_.left + grid_.columns * grid_.cellWidth, grid_.headerBaseline,
               std::to_string(page) + " / " + std::to_string(pages()), style);
}

bool PagePrinter::finish() {
  int count = pages();
  for (int page = 0; page < count; ++page) {
    // The canvas starts with its first page open, so a new one is begun only between pages.
    if (page > 0) canvas_.newPage();
    header(page + 1);
    size_t first = static_cast<size_t>(page) * grid_.rowsPerPage;
    for (size_t r = first; r < rows_.size() && r < first + grid_.rowsPerPage; ++r) {
      if (!rows_[r].empty()) drawRow(static_cast<int>(r - first), rows_[r]);
    }
  }
  return canvas_.finish();
}

}  // namespace senrok::pages
