// A byte stream on a file descriptor (standard output or error): short
// pieces are gathered into writes of up to 64 KiB, long ones written as
// they come.
#pragma once

#include <string>

#include "services/byte_stream.h"

namespace senrok {

class FdStream : public ByteStream {
 public:
  explicit FdStream(int fd) : fd_(fd) {}
  ~FdStream() override { flush(); }
  FdStream(const FdStream&) = delete;
  FdStream& operator=(const FdStream&) = delete;

  void write(std::string_view bytes) override;
  bool flush() override;
  int error() const override { return error_; }

 private:
  int fd_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace senrok
