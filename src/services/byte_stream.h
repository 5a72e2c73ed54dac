// Where the batch interface writes: standard output and standard error in
// the program, memory in tests.
#pragma once

#include <string_view>

namespace senrok {

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // The bytes are written in order; a failure is kept for flush to report.
  virtual void write(std::string_view bytes) = 0;
  // Everything written so far is out; false once any write has failed.
  virtual bool flush() = 0;
  // The errno of the first failed write; 0 while none failed.
  virtual int error() const = 0;
};

}  // namespace senrok
