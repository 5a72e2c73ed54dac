// Number rules shared by the whole system: every real is single precision,
// every integer 16 bits, and a real becomes an integer at the nearest whole
// number with halves going to the even one.
#pragma once

#include <cmath>
#include <cstdint>

#include "text/text.h"

namespace senrok {

// The whole number nearest to `value`, halves to even, as nearbyint gives
// it in the default rounding mode; NaN and infinities as they are.
inline double nearestWhole(double value) {
  // Adding and taking away 2^52 leaves no bits below the units, rounding
  // as the mode does: to nearest, ties to even. Done here rather than by
  // the maths library, which would otherwise be paged in for it alone.
  constexpr double kNoFraction = 4503599627370496.0;
  if (!(std::fabs(value) < kNoFraction)) return value;  // whole already, or not a number
  double whole = value >= 0 ? (value + kNoFraction) - kNoFraction : (value - kNoFraction) + kNoFraction;
  return std::copysign(whole, value);  // -0.4 gives -0, as nearbyint does
}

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
inline int16_t realToInt(float value) { return detail::checkedWhole(nearestWhole(static_cast<double>(value))); }

// The whole part of a non-negative real, as a 16-bit integer.
inline int16_t floorToInt(float value) { return detail::checkedWhole(std::floor(static_cast<double>(value))); }

}  // namespace senrok
