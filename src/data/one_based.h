// A fixed-capacity table numbered from 1, as the railway tables are.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace senrok {

template <typename T, int N>
class OneBased {
 public:
  static constexpr int capacity() { return N; }

  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return slots_[static_cast<size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return slots_[static_cast<size_t>(i - 1)];
  }

 private:
  std::array<T, N> slots_{};
};

}  // namespace senrok
