// senrok-print: UTF-8 lines on standard input, one PDF of pages of the
// system's paper on standard output, in a file, or given to the default
// printer; the lines on an exact 80-column grid.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "pages/pdf_canvas.h"
#include "pages/print_pages.h"
#include "platform/cups_spooler.h"
#include "platform/replacing_file.h"
#include "platform/stop_signals.h"
#include "platform/system_paper.h"
#include "services/printer_status.h"

namespace {

using senrok::pages::PageHeader;

constexpr const char* kUsage =
    "usage: senrok-print [-o FILE | --print] [--as-of TEXT] [--query TEXT]...\n"
    "Reads UTF-8 lines (LF or CR LF) from standard input and writes them as a PDF\n"
    "to standard output, to FILE with -o, or to the default printer with --print:\n"
    "80 half-width columns a row (a full-width character takes two), longer lines\n"
    "going on in the next row, up to 60 rows a page. The paper is the system's\n"
    "(PAPERSIZE, /etc/papersize; A4 when none is set). Above the lines each page\n"
    "carries the date of printing, TEXT of --as-of, the pairs of --query and its\n"
    "number. With --print and no default printer it exits with status 3.\n";

// Returns the status, so that a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n";
  return 1;
}

// Status 2 sets misuse apart from a failed run, which gives 1.
int usageError(const std::string& message) {
  std::cerr << "senrok-print: " << message << "\n" << kUsage;
  return 2;
}

// Local time to the minute, such as "2026-12-01 09:05": 16 characters and the terminator, well
// within the buffer.
std::string now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Shared by all three outputs. `outName` serves only the error message; a stop signal leaves as an
// exception, not as a status.
int print(std::istream& in, std::ostream& out, const std::string& outName,
          const PageHeader& header) {
  struct Release {
    ~Release() { senrok::pages::releaseFontCaches(); }
  } release;  // after the canvas is gone
  senrok::PaperSize paper = senrok::systemPaper();
  senrok::pages::PageSize page{paper.width, paper.height};
  senrok::pages::PdfCanvas canvas(out, page, senrok::pages::kPageFont);
  senrok::pages::PagePrinter printer(canvas, page, header);
  std::string line;
  while (std::getline(in, line)) {
    // getline takes off the LF only, so "abc\r\n" arrives as "abc\r"; one CR is removed. A last
    // line without a line end is still printed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    printer.addLine(line);
  }
  senrok::throwIfStopped();  // the read that a stop signal broke off is no failure
  // The normal end of input sets eof and fail but not bad, so only a real read error counts here.
  if (in.bad()) return fail("cannot read standard input");
  if (!printer.finish()) return fail("cannot write " + outName);
  return 0;
}

// The pages to the default destination; none set up is no failure.
int submit(const PageHeader& header) {
  // The whole PDF is gathered in memory, so a run that fails or is stopped while drawing submits
  // no partial job.
  std::ostringstream pdf;
  if (int rc = print(std::cin, pdf, "the job", header); rc != 0) return rc;
  senrok::throwIfStopped();
  // Only the first query goes into the title; without one it is plain "senrok".
  std::string title = header.queries.empty() ? "senrok" : "senrok " + header.queries.front();
  senrok::Submission done = senrok::submitToDefaultDestination(pdf.view(), title);
  // main has asked already, but the destination may have gone since; message and status are the
  // same as there.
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
  // Taken once, before any input is read, so every page carries the same time.
  header.printedAt = now();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool valued = arg == "-o" || arg == "--as-of" || arg == "--query";
    // Checked here for all three options, which keeps each argv[++i] below in range. The value is
    // taken as it stands, even if it looks like an option.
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
      // Each --query adds to the list, while a repeated -o or --as-of replaces the earlier value.
      header.queries.push_back(argv[++i]);
    } else {
      return usageError("unknown argument " + std::string(arg));
    }
  }
  if (toPrinter && !outPath.empty()) return usageError("-o and --print cannot go together");
  // Asked first, so that a machine without a printer draws nothing.
  if (toPrinter && !senrok::hasDefaultDestination()) {
    std::cerr << "senrok-print: no default destination\n";
    return senrok::kNoPrinterStatus;
  }
  // Checked before any input is read or output opened, so a missing font leaves no file behind.
  if (std::string missing = senrok::pages::missingFontMessage(senrok::pages::kPageFont);
      !missing.empty()) {
    return fail(missing);
  }
  // Must come before the first read of std::cin; the paths above that already wrote something have
  // returned.
  std::ios::sync_with_stdio(false);
  // A run stopped by a signal leaves an earlier file of that name as it was.
  senrok::StopSignals stopSignals;
  try {
    if (toPrinter) return submit(header);
    if (outPath.empty()) return print(std::cin, std::cout, "standard output", header);
    senrok::ReplacingFile file(outPath);
    auto cannotWrite = [&] {
      return fail("cannot write " + outPath + ": " + std::strerror(file.error()));
    };
    if (!file.open()) return cannotWrite();
    int status = print(std::cin, file.stream(), outPath, header);
    senrok::throwIfStopped();
    // print has told the reason already; returning without commit() keeps the earlier file.
    if (status != 0) return status;
    if (!file.commit()) return cannotWrite();
    return 0;
  } catch (const senrok::Interrupted& interrupted) {
    // Unwinding has destroyed the uncommitted file by the time this runs.
    return interrupted.exitStatus();
  }
}
