// Copies of a few bytes, the size of the pieces reports are made of: a call
// to memcpy costs more than the copy, and a byte loop a step per byte.
#pragma once

#include <cstddef>
#include <cstring>

namespace senrok {

// Copies `n` bytes from `from` to `to`, which do not overlap.
inline void copyShort(char* to, const char* from, size_t n) {
  // Two copies of a fixed size that overlap in the middle cover any length
  // between that size and twice it.
  if (n >= 16) {
    if (n > 64) {
      std::memcpy(to, from, n);
      return;
    }
    if (n > 32) {
      std::memcpy(to, from, 32);
      std::memcpy(to + n - 32, from + n - 32, 32);
      return;
    }
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace senrok
