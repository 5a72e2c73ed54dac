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

// An open output destination. Closing reports what went wrong (a printer
// job that failed, a result file that could not be written in full); being
// destroyed unclosed, as when the program is interrupted, keeps every line
// written so far and reports nothing.
class OpenDestination : public OutputDestination {
 public:
  virtual void close() = 0;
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
};

}  // namespace senrok
