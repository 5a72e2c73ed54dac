// The output destination of the batch interface: standard output, as UTF-8
// with LF line ends, or as the bytes of a result file (Shift-JIS, CR LF).
#pragma once

#include <string>

#include "common/output_destination.h"

namespace senrok {

class StdoutDestination : public OutputDestination {
 public:
  StdoutDestination(int fd, bool sjis) : fd_(fd), sjis_(sjis) {}
  ~StdoutDestination() override { flush(); }

  void write(const Text& text) override { line_ += text; }
  void endLine() override;
  // Text that is UTF-8 already (JSON), written as it is.
  void writeUtf8(const std::string& utf8);
  // Writes what is buffered; false once any write has failed.
  bool flush();
  bool failed() const { return failed_; }
  int error() const { return error_; }  // errno of the failed write

 private:
  int fd_;
  bool sjis_;
  Text line_;
  std::string buffer_;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace senrok
