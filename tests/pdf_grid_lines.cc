// pdf_grid_lines FILE.pdf: the lines of a PDF that senrok-print made, read
// back with pdftotext from where each word lies on the page's grid of cells,
// for script tests that check a printed job. Every row of every page but the
// last is written (so a page is 60 lines), the last page up to its last row
// with text; an ideographic space comes back as two blanks and blanks at a
// line's end are gone. Exits 1 with a message
// when a word is off its cells, 2 on misuse, 77 when poppler is missing.
#include <iostream>

#include "pages/page_size.h"
#include "pages/print_pages.h"
#include "support/pdf_reading.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pdf_grid_lines FILE.pdf\n";
    return 2;
  }
  if (std::string missing = senrok::popplerMissing(); !missing.empty()) {
    std::cerr << "pdf_grid_lines: " << missing << "\n";
    return 77;
  }
  senrok::pages::PrintGrid grid = senrok::pages::printGridFor(senrok::pages::kA4Portrait);
  senrok::GridText text = senrok::gridText(
      senrok::pdfWords(argv[1]), {grid.left, grid.top, grid.cellWidth, grid.rowHeight, grid.rowsPerPage});
  for (const std::string& row : text.rows) std::cout << row << "\n";
  if (text.offGrid > 0) {
    std::cerr << "pdf_grid_lines: " << text.offGrid << " words off their cells\n";
    return 1;
  }
  return 0;
}
