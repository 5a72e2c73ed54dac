// The printer: each menu cycle's lines, spooled in UTF-8 with LF line ends,
// are handed at the cycle's close to a print command, which works on its
// own from then on. The program never waits for it and never ends it; it
// hears of its end without waiting, and tells a failure once it is known.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/processes.h"
#include "platform/spool_file.h"
#include "services/destinations.h"

namespace senrok {

// The program a job's text is given to on its standard input.
struct PrintProgram {
  std::vector<std::string> argv;  // empty: no printer, the lines are dropped
  std::string name;               // as the failure messages call it
  // senrok-print: takes the margin's heading as options, and tells with
  // kNoPrinterStatus that no printer is set up.
  bool rendersPages = false;
};

// A command line, run by /bin/sh -c.
PrintProgram shellPrintProgram(const std::string& commandLine);
// senrok-print, in `programDirectory` (the running executable's), else in
// `path` (a PATH value), rendering the pages and giving them to the default
// destination.
PrintProgram defaultPrintProgram(std::string_view path,
                                 const std::optional<std::string>& programDirectory);

// What a printed page's margin says, in UTF-8.
struct PageHeading {
  std::string asOf;                  // the data's as-of text
  std::vector<std::string> queries;  // each pair asked, "東京－大阪"
};

class Printer {
 public:
  Printer(PrintProgram program, Processes& processes)
      : program_(std::move(program)), processes_(processes) {}
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Starts the program on `spool` from its beginning and returns at once.
  // A spool that could not be written, or a program that cannot be
  // started, is a failed job, heard of at the next news().
  void hand(SpoolFile spool, const PageHeading& heading);
  // What became known since the last call, without waiting.
  PrintNews news();
  bool printing() const { return !jobs_.empty(); }
  // At the program's end, for standard error: a job still running, left to
  // finish, and the failures never told on the screen.
  std::vector<std::string> endReport();

 private:
  struct Job {
    pid_t pid;
    SpoolFile errors;  // its standard error
  };
  // Takes the jobs that have ended into failures_ and noPrinter_.
  void collect();
  std::vector<std::string> argumentsFor(const PageHeading& heading) const;

  PrintProgram program_;
  Processes& processes_;
  std::vector<Job> jobs_;
  std::vector<std::string> failures_;  // UTF-8, not yet told
  bool noPrinter_ = false;
};

}  // namespace senrok
