// The printer: the lines of one menu cycle are one print job, written to the
// standard input of a print command in UTF-8 with LF line ends, as today's
// spoolers expect.
#pragma once

#include <sys/types.h>

#include <string>

#include "common/destinations.h"

namespace senrok {

class PrintJob : public OpenDestination {
 public:
  // `command` is run by /bin/sh when the first lines are sent, so a cycle
  // that writes nothing prints no empty page. Lines are sent in buffers of
  // kSendBytes, and whatever is left when the job ends or is interrupted.
  explicit PrintJob(std::string command);
  ~PrintJob() override;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void write(const Text& text) override;
  void endLine() override;
  // Ends the job and waits for the command. A command that could not be
  // started had its lines dropped, like a printer switched off; one that
  // fails, or stopped reading before the job ended, throws
  // SenrokError(kDeviceIoError).
  void close() override;

  static constexpr size_t kSendBytes = 16 * 1024;

 private:
  void start();
  void send(const std::string& utf8);
  void sendWaiting();
  int finish();  // the command's wait status, or -1 when none ran

  std::string command_;
  Text line_;
  std::string waiting_;  // whole lines in UTF-8 not yet sent
  bool started_ = false;
  bool stoppedReading_ = false;  // a write found the command's input closed
  pid_t child_ = -1;
  int pipe_ = -1;
};

}  // namespace senrok
