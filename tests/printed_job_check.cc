// Checks a printed job, as senrok-print or a spooler wrote it: the PDF's
// words, put back on the page's grid of half-width cells, give exactly the
// job's lines, every word starts on its cell and is as wide as its cells,
// and each page of 60 rows carries its number.
// usage: senrok_printed_job_check JOB.pdf JOB.txt (UTF-8 lines with LF)
// Exit 0 when all holds, 1 with the first difference, 77 when poppler's
// tools are missing.
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "pages/page_size.h"
#include "pages/print_pages.h"
#include "support/pdf_reading.h"
#include "text/character_cells.h"
#include "text/utf8.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "printed job: %s\n", message.c_str());
  return 1;
}

// The rows a line takes: one that is wider than the grid goes on in the
// next row, a full-width character never split between two.
std::vector<std::string> rowsOf(const std::string& line, int columns) {
  std::vector<std::string> rows(1);
  int used = 0;
  for (char32_t code : senrok::codePointsOf(line)) {
    int cells = senrok::fixedCellsOf(code);
    if (used + cells > columns) {
      rows.emplace_back();
      used = 0;
    }
    rows.back() += senrok::utf8Of(code);
    used += cells;
  }
  return rows;
}

// The size of the first page, from pdftotext's word boxes; A4 when it
// cannot be read.
senrok::pages::PageSize pageSizeOf(const std::string& pdf) {
  std::optional<std::string> boxes =
      senrok::commandOutput("pdftotext -l 1 -bbox '" + pdf + "' - 2>/dev/null");
  std::smatch size;
  if (!boxes || !std::regex_search(*boxes, size,
                                   std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""))) {
    return senrok::pages::kA4Portrait;
  }
  return {std::stod(size[1]), std::stod(size[2])};
}

void dropEmptyTail(std::vector<std::string>& rows) {
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: senrok_printed_job_check JOB.pdf JOB.txt");
  if (std::string missing = senrok::popplerMissing(); !missing.empty()) {
    std::fprintf(stderr, "SKIPPED: %s\n", missing.c_str());
    return 77;
  }
  // The grid centred on the page as it came out: a spooler may round the
  // page to whole points, which moves the grid by a fraction of a point.
  senrok::pages::PrintGrid print = senrok::pages::printGridFor(pageSizeOf(argv[1]));
  senrok::CellGrid grid{print.left, print.top, print.cellWidth, print.rowHeight, print.rowsPerPage};
  senrok::GridText got = senrok::gridText(senrok::pdfWords(argv[1]), grid);

  std::ifstream in(argv[2], std::ios::binary);
  if (!in) return fail(std::string("cannot read ") + argv[2]);
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) {
    for (const std::string& row : rowsOf(line, print.columns))
      expected.push_back(senrok::asPrinted(row));
  }

  dropEmptyTail(got.rows);
  dropEmptyTail(expected);
  for (size_t i = 0; i < got.rows.size() || i < expected.size(); ++i) {
    std::string want = i < expected.size() ? expected[i] : "(no row)";
    std::string have = i < got.rows.size() ? got.rows[i] : "(no row)";
    if (want != have) {
      return fail("row " + std::to_string(i + 1) + " is \"" + have + "\", not \"" + want + "\"");
    }
  }
  if (got.offGrid != 0) return fail(std::to_string(got.offGrid) + " word(s) off their cells");
  size_t pages = (expected.size() + print.rowsPerPage - 1) / print.rowsPerPage;
  if (got.aboveGrid.size() != pages) {
    return fail(std::to_string(got.aboveGrid.size()) + " pages, not " + std::to_string(pages));
  }
  // The header ends with the page's number.
  for (size_t p = 0; p < pages; ++p) {
    std::string number = " " + std::to_string(p + 1) + " / " + std::to_string(pages);
    const std::string& header = " " + got.aboveGrid[p];
    if (header.size() < number.size() ||
        header.compare(header.size() - number.size(), number.size(), number) != 0) {
      return fail("page " + std::to_string(p + 1) + " is headed \"" + got.aboveGrid[p] + "\"");
    }
  }
  std::printf("printed job: %zu rows on %zu page(s), all on the grid\n", expected.size(), pages);
  return 0;
}
