// One menu cycle's print job: its lines are spooled in UTF-8 with LF line
// ends, never into a pipe the program would have to wait on, and handed to
// the printer at the close, or with what it holds when a stop signal ends
// the cycle early. A cycle that writes nothing prints nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/spool_file.h"
#include "services/destinations.h"

namespace senrok {

class PrintJob : public OpenDestination {
 public:
  explicit PrintJob(Printer& printer) : printer_(printer) {}
  // Unclosed (interrupted): what was written, a line not yet ended too, is
  // handed over all the same.
  ~PrintJob() override;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void write(std::string_view sjis) override;
  void endLine() override;
  void noteAsOf(const Text& asOfText) override;
  void noteQuery(const Text& departure, const Text& arrival) override;
  // Hands the job over; never fails: a job that goes wrong is told later.
  void close() override { handOver(); }

  // Lines are gathered and written to the spool in pieces of this size.
  static constexpr size_t kSpoolBytes = 64 * 1024;

 private:
  void spoolWaiting();
  void handOver();

  Printer& printer_;
  std::string waiting_;             // UTF-8 not yet spooled, the open line last
  std::optional<SpoolFile> spool_;  // made at the first piece
  bool handed_ = false;
  PageHeading heading_;
};

}  // namespace senrok
