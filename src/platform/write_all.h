// Writing a whole buffer to a file descriptor.
#pragma once

#include <cstddef>

namespace senrok {

// Writes all `size` bytes, again after a signal interrupts; 0 when all went
// out, else the errno of the failure (EIO for a write that took nothing).
int writeAll(int fd, const char* data, size_t size);

}  // namespace senrok
