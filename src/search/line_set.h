// A set of line numbers 1..99 in two machine words.
#pragma once

#include <bit>
#include <cstdint>

namespace senrok {

class LineSet {
 public:
  void add(int line) { word_[(line - 1) >> 6] |= uint64_t{1} << ((line - 1) & 63); }
  bool has(int line) const { return (word_[(line - 1) >> 6] >> ((line - 1) & 63)) & 1; }
  bool empty() const { return (word_[0] | word_[1]) == 0; }
  LineSet operator&(const LineSet& o) const {
    return LineSet(word_[0] & o.word_[0], word_[1] & o.word_[1]);
  }
  LineSet& operator|=(const LineSet& o) {
    word_[0] |= o.word_[0];
    word_[1] |= o.word_[1];
    return *this;
  }
  LineSet without(const LineSet& o) const {
    return LineSet(word_[0] & ~o.word_[0], word_[1] & ~o.word_[1]);
  }
  bool intersects(const LineSet& o) const {
    return ((word_[0] & o.word_[0]) | (word_[1] & o.word_[1])) != 0;
  }

  // Calls visit(line) for each member in increasing order until it returns false.
  template <typename F>
  bool forEach(F&& visit) const {
    for (int w = 0; w < 2; ++w) {
      // `bits & (bits - 1)` clears the lowest set bit, so the loop runs once per member rather
      // than 64 times.
      for (uint64_t bits = word_[w]; bits != 0; bits &= bits - 1) {
        if (!visit(w * 64 + std::countr_zero(bits) + 1)) return false;
      }
    }
    return true;
  }

  LineSet() = default;

 private:
  LineSet(uint64_t a, uint64_t b) : word_{a, b} {}
  uint64_t word_[2] = {0, 0};
};

}  // namespace senrok
