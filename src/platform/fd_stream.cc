#include "platform/fd_stream.h"

#include "platform/write_all.h"

namespace senrok {
namespace {

constexpr size_t kBufferBytes = 1 << 16;

}  // namespace

void FdStream::write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  // A piece of half a buffer or more, which is how the results come, goes
  // out as it is: copying it would gain no fewer writes.
  if (bytes.size() >= kBufferBytes / 2) {
    flush();
    if (error_ == 0) error_ = writeAll(fd_, bytes.data(), bytes.size());
    return;
  }
  // The buffer is taken once at its full size and never outgrown, so the
  // stream holds no more than one buffer of storage.
  if (buffer_.capacity() < kBufferBytes) buffer_.reserve(kBufferBytes);
  buffer_ += bytes;
}

bool FdStream::flush() {
  // After a failure nothing more is written: the output would have a gap.
  if (error_ == 0 && !buffer_.empty()) error_ = writeAll(fd_, buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_ == 0;
}

}  // namespace senrok
