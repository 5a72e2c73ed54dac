#include "platform/fd_stream.h"

#include "platform/write_all.h"

namespace senrok {
namespace {

constexpr size_t kBufferBytes = 1 << 16;
// A piece this long, which is how the results come, already gathered by
// their destination, goes out as it is: copying it would gain few writes.
constexpr size_t kDirectBytes = 1 << 12;

}  // namespace

void FdStream::write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  if (bytes.size() >= kDirectBytes) {
    flush();
    if (error_ == 0) error_ = writeAll(fd_, bytes.data(), bytes.size());
    return;
  }
  // Short pieces gather in a buffer that grows with them, so that a
  // stream that never gets one takes no storage.
  buffer_ += bytes;
}

bool FdStream::flush() {
  // After a failure nothing more is written: the output would have a gap.
  if (error_ == 0 && !buffer_.empty()) error_ = writeAll(fd_, buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_ == 0;
}

}  // namespace senrok
