/*
 * Loops over write until the buffer is out, advancing past what a short write took; a size of 0
 * succeeds without a call.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace senrok {

int writeAll(int fd, const char* data, size_t size) {
  for (size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace senrok
