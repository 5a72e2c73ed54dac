// What poppler's tools read back from a PDF, for tests of printed pages:
// the text, the fonts, and the lines rebuilt from where each word lies on a
// grid of half-width cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace senrok {

// Empty when pdftotext and pdffonts can be run; otherwise why not.
std::string popplerMissing();

// Standard output of a shell command; nullopt when it did not exit with 0.
std::optional<std::string> commandOutput(const std::string& command);

// One word of `pdftotext -bbox`, in points from the top left of its page.
struct PdfWord {
  int page = 0;  // from 0
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};
std::vector<PdfWord> pdfWords(const std::string& pdfPath);

// Where the cells of a printed page lie, in points.
struct CellGrid {
  double left = 0, top = 0, cellWidth = 0, rowHeight = 0;
  int rowsPerPage = 0;
};

struct GridText {
  // The rows of every page, each page but the last padded to rowsPerPage
  // rows, the last ending at its last written row: each word is put at the
  // column its left edge lies on, blanks before it. A word that overlaps the
  // one before it keeps no blank, so the row differs from what was printed.
  std::vector<std::string> rows;
  // Per page, the words above the first row (the margin's header), joined
  // by blanks.
  std::vector<std::string> aboveGrid;
  // Words of the grid whose left edge is off its cell, or that hold several
  // characters and are not as wide as their cells, by more than 0.05
  // points. (A lone character may have a glyph narrower than its cells.)
  int offGrid = 0;
};
GridText gridText(const std::vector<PdfWord>& words, const CellGrid& grid);

// A printed line as the grid gives it back: pdftotext reads every blank as
// a gap, so an ideographic space comes back as two half-width blanks, and
// blanks at the end are gone.
std::string asPrinted(const std::string& utf8);

}  // namespace senrok
