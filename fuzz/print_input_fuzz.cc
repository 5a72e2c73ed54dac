// Any bytes as senrok-print's standard input, split into lines as it splits
// them: every line goes on the grid without fault, and the PDF is complete,
// its pages no more than the rows the input can fill.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "pages/pdf_canvas.h"
#include "pages/print_pages.h"

using namespace senrok;

// The font caches are made once, before the inputs, and kept: made and
// torn down for each input, the font libraries lose a little every time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ostringstream out;
  pages::PdfCanvas canvas(out, pages::kA4Portrait);
  pages::PagePrinter printer(canvas, pages::kA4Portrait);
  printer.addLine("東京 abc ｱｲｳ");
  printer.finish();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  int pages, rowsPerPage;
  {
    pages::PdfCanvas canvas(out, pages::kA4Portrait);
    pages::PagePrinter printer(canvas, pages::kA4Portrait);
    while (!input.empty()) {
      size_t end = input.find('\n');
      std::string_view line = input.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      printer.addLine(line);
      input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    if (!printer.finish()) std::abort();
    pages = printer.pages();
    rowsPerPage = printer.grid().rowsPerPage;
  }
  // A row for each line, and one more for each 80 cells: a byte takes at
  // most 8 of them (a tab), so a tenth of the bytes at most adds rows.
  int mostRows = static_cast<int>(size + size / 10) + 1;
  if (pages < 1 || pages > 1 + mostRows / rowsPerPage) std::abort();
  const std::string pdf = out.str();
  if (pdf.compare(0, 5, "%PDF-") != 0 || pdf.find("%%EOF") == std::string::npos) std::abort();
  return 0;
}
