/*
 * Collects finished lines and ready UTF-8 in one buffer, which goes to the descriptor once it
 * holds 64 KiB, when flush is called and at destruction.
 */
#include "platform/stdout_destination.h"

#include <unistd.h>

#include <cerrno>

#include "common/sjis.h"

namespace senrok {

void StdoutDestination::endLine() {
  if (sjis_) {
    buffer_ += line_;
    buffer_ += "\r\n";
  } else {
    buffer_ += sjisToUtf8(line_);
    buffer_ += '\n';
  }
  line_.clear();
  if (buffer_.size() >= 1 << 16) flush();
}

void StdoutDestination::writeUtf8(const std::string& utf8) {
  buffer_ += utf8;
  if (buffer_.size() >= 1 << 16) flush();
}

bool StdoutDestination::flush() {
  size_t done = 0;
  // A short write goes on at done; after one failure later calls drop the buffer unwritten, and
  // error_ keeps the first cause.
  while (!failed_ && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      error_ = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return !failed_;
}

}  // namespace senrok
