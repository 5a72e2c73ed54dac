// Opening the output destination of a menu cycle by its name: "LPT1:" is
// the printer, any other name a result file.
#pragma once

#include <memory>

#include "common/output_destination.h"
#include "common/text.h"

namespace senrok {

inline constexpr char kPrinterName[] = "LPT1:";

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
  virtual std::unique_ptr<OpenDestination> open(const Text& name) = 0;
};

}  // namespace senrok
