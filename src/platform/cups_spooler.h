// Giving a PDF to the default destination of the print spooler, through its
// library: the destination, the job and its one document, and the
// spooler's answers as values rather than a program's messages.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

struct Submission {
  enum Outcome { printed, noPrinter, failed } outcome = printed;
  std::string reason;  // for failed: the spooler's own words
};

// Whether a default destination is set up; asked before the pages are
// drawn, so that a machine without a printer draws nothing.
bool hasDefaultDestination();

// Submits `pdf` as one job titled `title` to the default destination.
Submission submitToDefaultDestination(std::string_view pdf, const std::string& title);

}  // namespace senrok
