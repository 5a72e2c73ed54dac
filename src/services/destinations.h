// Opening the output destination of a menu cycle by its name: "LPT1:" is
// the printer, any other name a result file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/output_destination.h"
#include "text/text.h"

namespace senrok {

inline constexpr char kPrinterName[] = "LPT1:";

// The output destination chosen on the menu.
struct OutputName {
  // What the menu shows and a cycle opens: "LPT1:", or a result file's name
  // of 8 bytes (a one-byte name: 7) padded with blanks, and ".DAT".
  Text name = kPrinterName;
  // A result file's name as the file system gets it: the characters the
  // user typed that `name` holds, without the padding blanks, and ".DAT".
  // Empty for the printer, and for a name that holds half a character or
  // only blanks, which cannot be opened.
  std::string fileName;
};

// An open output destination. Closing reports what went wrong with a result
// file (one that could not be written in full); a print job is handed over
// at its close and heard of later, through printNews. Being destroyed
// unclosed, as when the program is interrupted, keeps every line written so
// far (a print job is handed over with them) and reports nothing.
class OpenDestination : public OutputDestination {
 public:
  virtual void close() = 0;
  // What the cycle's lines are about, for the margin of printed pages: the
  // data's as-of text, and each pair of stations asked. A file ignores it.
  virtual void noteAsOf(const Text& /*asOfText*/) {}
  virtual void noteQuery(const Text& /*departure*/, const Text& /*arrival*/) {}
};

// What became known of the print jobs handed to the printer.
struct PrintNews {
  std::vector<Text> failures;  // why each job that failed did, in Shift-JIS
  bool noPrinter = false;      // a job found no printer set up: its lines dropped
};

class Destinations {
 public:
  virtual ~Destinations() = default;
  // Throws SenrokError when the name cannot be opened.
  virtual std::unique_ptr<OpenDestination> open(const OutputName& output) = 0;
  // The data files, read or readable (names as the file system gets them),
  // that no result file may be, so that results never overwrite the data.
  virtual void keepDataFiles(std::vector<std::string> dataFiles) = 0;
  // Whether a result file of this name would be one of those files.
  virtual bool isDataFile(const OutputName& output) const = 0;
  // What became known of the print jobs since the last call; never waits.
  virtual PrintNews printNews() { return {}; }
  // Whether a print job handed over is still to be heard of.
  virtual bool printing() const { return false; }
};

}  // namespace senrok
