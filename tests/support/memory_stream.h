// A byte stream held in memory, for tests; it can be made to fail like a
// full disk.
#pragma once

#include <cerrno>
#include <new>
#include <string>

#include "services/byte_stream.h"

namespace senrok {

class MemoryStream : public ByteStream {
 public:
  void write(std::string_view bytes) override {
    if (exhausted_) throw std::bad_alloc();
    if (failWith_ != 0) {
      error_ = failWith_;
    } else {
      bytes_ += bytes;
    }
  }
  bool flush() override { return error_ == 0; }
  int error() const override { return error_; }

  // Every write from now on fails with `err`.
  void failWrites(int err = ENOSPC) { failWith_ = err; }
  // Every write from now on runs out of storage (std::bad_alloc).
  void exhaustStorage() { exhausted_ = true; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int error_ = 0;
  int failWith_ = 0;
  bool exhausted_ = false;
};

}  // namespace senrok
