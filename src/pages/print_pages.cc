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
constexpr Rgb kFooterInk{0.35, 0.35, 0.35};

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

PrintGrid printGridFor(PageSize page) {
  PrintGrid grid;
  double width = grid.columns * grid.cellWidth;
  double height = grid.rowsPerPage * grid.rowHeight;
  grid.left = (page.width - width) / 2;
  // A little above the middle, which leaves room for the page number.
  grid.top = (page.height - height) / 2 - 5;
  grid.footerBaseline = grid.top + height + 20;
  return grid;
}

PagePrinter::PagePrinter(Canvas& canvas, PageSize page)
    : canvas_(canvas), pageSize_(page), grid_(printGridFor(page)) {}

void PagePrinter::addLine(std::string_view utf8) {
  std::vector<Cell> row;
  int column = 0;
  auto endRow = [&] {
    startRow();
    drawRow(row);
    row.clear();
    column = 0;
  };
  for (char32_t code : codePointsOf(utf8)) {
    if (code == '\t') {
      if (column >= grid_.columns) endRow();
      column = std::min(grid_.columns, (column / kTabStop + 1) * kTabStop);
      continue;
    }
    if (isControl(code)) code = kReplacementCharacter;
    int cells = fixedCellsOf(code);
    if (column + cells > grid_.columns) endRow();
    row.push_back({code, column, cells});
    column += cells;
  }
  endRow();
}

void PagePrinter::startRow() {
  if (++row_ < grid_.rowsPerPage) return;
  footer();
  canvas_.newPage();
  ++page_;
  row_ = 0;
}

// Draws runs of characters whose own advance is exactly their cells as one
// piece of text each, which keeps the text natural to copy; any other
// character is placed on its own at its cell, so the columns hold anyway.
void PagePrinter::drawRow(const std::vector<Cell>& row) {
  double baseline = grid_.top + row_ * grid_.rowHeight + grid_.baselineDrop;
  TextStyle style;
  style.size = grid_.fontSize;
  style.colour = kInk;
  auto draw = [&](size_t from, size_t to) {
    std::string text;
    for (size_t k = from; k < to; ++k) text += utf8Of(row[k].code);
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
      while (j < row.size() && row[j].column == row[j - 1].column + row[j - 1].cells && natural(j)) ++j;
      size_t end = j;
      while (row[end - 1].code == ' ') --end;
      draw(i, end);
      i = j;
    }
  }
}

bool PagePrinter::hasNaturalAdvance(char32_t code, int cells) {
  auto known = natural_.find(code);
  if (known != natural_.end()) return known->second;
  double advance = canvas_.textWidth(utf8Of(code), grid_.fontSize);
  bool exact = std::abs(advance - cells * grid_.cellWidth) < 0.001;
  natural_.emplace(code, exact);
  return exact;
}

void PagePrinter::footer() {
  TextStyle style;
  style.size = grid_.footerSize;
  style.colour = kFooterInk;
  style.anchor = Anchor::middle;
  canvas_.text(pageSize_.width / 2, grid_.footerBaseline, "- " + std::to_string(page_) + " -", style);
}

bool PagePrinter::finish() {
  footer();
  return canvas_.finish();
}

}  // namespace senrok::pages
