// senrok-print: UTF-8 lines on standard input, one PDF of pages of the
// system's paper on standard output, in a file, or given to the default
// printer; the lines on an exact 80-column grid.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "common/printer_status.h"
#include "platform/cups_spooler.h"
#include "platform/system_paper.h"
#include "render/pdf_canvas.h"
#include "render/print_pages.h"

namespace {

using senrok::render::PageHeader;

constexpr const char* kUsage =
    "usage: senrok-print [-o FILE | --print] [--as-of TEXT] [--query TEXT]...\n"
    "Reads UTF-8 lines (LF or CR LF) from standard input and writes them as a PDF\n"
    "to standard output, to FILE with -o, or to the default printer with --print:\n"
    "80 half-width columns a row (a full-width character takes two), longer lines\n"
    "going on in the next row, up to 60 rows a page. The paper is the system's\n"
    "(PAPERSIZE, /etc/papersize; A4 when none is set). Above the lines each page\n"
    "carries the date of printing, TEXT of --as-of, the pairs of --query and its\n"
    "number. With --print and no default printer it exits with status 3.\n";

// Status 1 is for failures while working; usageError returns 2 for a wrong command line.
int fail(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n";
  return 1;
}

int usageError(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n" << kUsage;
  return 2;
}

// The text is 16 characters, as in "2026-12-01 09:30", well inside the buffer.
std::string now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

int print(std::istream& in, std::ostream& out, const std::string& outName, const PageHeader& header) {
  // Locals are destroyed in reverse order, so release must stay declared before canvas and
  // printer.
  struct Release {
    ~Release() { senrok::render::releaseFontCaches(); }
  } release;  // after the canvas is gone
  senrok::PaperSize paper = senrok::systemPaper();
  senrok::render::PageSize page{paper.width, paper.height};
  senrok::render::PdfCanvas canvas(out, page, senrok::render::kPageFont);
  senrok::render::PagePrinter printer(canvas, page, header);
  std::string line;
  while (std::getline(in, line)) {
    // getline has already removed the LF, so a CR LF line still ends in CR here. Only one CR is
    // taken off, and a last line without LF is printed too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    printer.addLine(line);
  }
  // Reaching the end of input sets failbit, so only bad() tells a read error from a normal end. On
  // an error finish is not called.
  if (in.bad()) return fail("cannot read standard input");
  if (!printer.finish()) return fail("cannot write " + outName);
  return 0;
}

// The pages to the default destination; none set up is no failure.
int submit(const PageHeader& header) {
  // The whole PDF is gathered in memory first, so a failed read or drawing submits no job.
  std::ostringstream pdf;
  if (int rc = print(std::cin, pdf, "the job", header); rc != 0) return rc;
  // Only the first query goes into the job title.
  std::string title = header.queries.empty() ? "senrok" : "senrok " + header.queries.front();
  senrok::Submission done = senrok::submitToDefaultDestination(pdf.view(), title);
  // The default printer can disappear after the check in main, so the same message and status are
  // given here.
  if (done.outcome == senrok::Submission::noPrinter) {
    std::cerr << "senrok-print: no default destination\n";
    return senrok::kNoPrinterStatus;
  }
  if (done.outcome == senrok::Submission::failed) return fail(done.reason);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outPath;
  bool toPrinter = false;
  PageHeader header;
  header.printedAt = now();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool valued = arg == "-o" || arg == "--as-of" || arg == "--query";
    // Checked before the branches below, so that their ++i stays inside argv. The next argument is
    // taken as the value whatever it looks like: "-o --print" names a file "--print".
    if (valued && i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "-o") {
      outPath = argv[++i];
    } else if (arg == "--print") {
      toPrinter = true;
    } else if (arg == "--as-of") {
      header.asOf = argv[++i];
    } else if (arg == "--query") {
      header.queries.push_back(argv[++i]);
    } else {
      return usageError("unknown argument " + std::string(arg));
    }
  }
  // Tested after the loop, so the order of the two options does not matter. An empty value for -o
  // counts as no file.
  if (toPrinter && !outPath.empty()) return usageError("-o and --print cannot go together");
  // Asked first, so that a machine without a printer draws nothing.
  if (toPrinter && !senrok::hasDefaultDestination()) {
    std::cerr << "senrok-print: no default destination\n";
    return senrok::kNoPrinterStatus;
  }
  // Comes before the output file is opened, because opening truncates it: with a font missing, an
  // existing file keeps its contents.
  if (std::string missing = senrok::render::missingFontMessage(senrok::render::kPageFont);
      !missing.empty()) {
    return fail(missing);
  }
  // Has to come before the first input or output on the standard streams; the paths that wrote to
  // them earlier have returned.
  std::ios::sync_with_stdio(false);
  if (toPrinter) return submit(header);
  if (outPath.empty()) return print(std::cin, std::cout, "standard output", header);
  // Binary mode keeps the PDF bytes unchanged. errno is read straight after the failed open,
  // before another call can replace it.
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  if (!file) return fail("cannot write " + outPath + ": " + std::strerror(errno));
  return print(std::cin, file, outPath, header);
}
