#include "platform/fd_stream.h"

#include "platform/write_all.h"

namespace senrok {
namespace {

constexpr size_t kBufferBytes = 1 << 16;

}  // namespace

void FdStream::write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBufferBytes) flush();
}

bool FdStream::flush() {
  // After a failure nothing more is written: the output would have a gap.
  if (error_ == 0 && !buffer_.empty()) error_ = writeAll(fd_, buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_ == 0;
}

}  // namespace senrok
