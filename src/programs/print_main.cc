// senrok-print: UTF-8 lines on standard input, one PDF of A4 pages on
// standard output (or in a file), the lines on an exact 80-column grid.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/replacing_file.h"
#include "platform/stop_signals.h"
#include "pages/pdf_canvas.h"
#include "pages/print_pages.h"

namespace {

constexpr const char* kUsage =
    "usage: senrok-print [-o FILE]\n"
    "Reads UTF-8 lines (LF or CR LF) from standard input and writes them as a PDF\n"
    "of A4 pages to standard output, or to FILE with -o: 80 half-width columns a\n"
    "row (a full-width character takes two), longer lines going on in the next\n"
    "row, 60 rows a page, each page numbered.\n";

int fail(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n";
  return 1;
}

int usageError(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n" << kUsage;
  return 2;
}

int print(std::istream& in, std::ostream& out, const std::string& outName) {
  struct Release {
    ~Release() { senrok::pages::releaseFontCaches(); }
  } release;  // after the canvas is gone
  senrok::pages::PdfCanvas canvas(out, senrok::pages::kA4Portrait);
  senrok::pages::PagePrinter printer(canvas, senrok::pages::kA4Portrait);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    printer.addLine(line);
  }
  senrok::throwIfStopped();  // the read that a stop signal broke off is no failure
  if (in.bad()) return fail("cannot read standard input");
  if (!printer.finish()) return fail("cannot write " + outName);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outPath;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "-o" && i + 1 < argc) {
      outPath = argv[++i];
    } else if (arg == "-o") {
      return usageError("-o needs a file name");
    } else {
      return usageError("unknown argument " + std::string(arg));
    }
  }
  if (std::string missing = senrok::pages::missingFontMessage(); !missing.empty()) {
    return fail(missing);
  }
  std::ios::sync_with_stdio(false);
  // A run stopped by a signal leaves an earlier file of that name as it was.
  senrok::StopSignals stopSignals;
  try {
    if (outPath.empty()) return print(std::cin, std::cout, "standard output");
    senrok::ReplacingFile file(outPath);
    if (!file.open()) return fail("cannot write " + outPath + ": " + std::strerror(file.error()));
    int status = print(std::cin, file.stream(), outPath);
    senrok::throwIfStopped();
    if (status != 0) return status;
    if (!file.commit()) return fail("cannot write " + outPath + ": " + std::strerror(file.error()));
    return 0;
  } catch (const senrok::Interrupted& interrupted) {
    return interrupted.exitStatus();
  }
}
