// Number rules shared by the whole system: every real is single precision,
// every integer 16 bits, and a real becomes an integer at the nearest whole
// number with halves going to the even one.
#pragma once

#include <cmath>
#include <cstdint>

#include "text/text.h"

namespace senrok {

namespace detail {

[[noreturn]] void throwOverflow();

inline int16_t checkedWhole(double whole) {
  if (!(whole >= -32768.0 && whole <= 32767.0)) throwOverflow();
  return static_cast<int16_t>(whole);
}

}  // namespace detail

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); a result outside
// -32768..32767 throws SenrokError(kOverflow). Inline: every journey's
// time goes through both of these.
inline int16_t realToInt(float value) {
  return detail::checkedWhole(std::nearbyint(static_cast<double>(value)));
}

// The whole part of a non-negative real, as a 16-bit integer.
inline int16_t floorToInt(float value) {
  return detail::checkedWhole(std::floor(static_cast<double>(value)));
}

}  // namespace senrok
