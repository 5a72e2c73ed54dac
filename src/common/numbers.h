// Number rules shared by the whole system: every real is single precision,
// every integer 16 bits, and a real becomes an integer at the nearest whole
// number with halves going to the even one.
#pragma once

#include <cstdint>

#include "common/text.h"

namespace senrok {

// The whole number nearest to `value`, halves to even, as nearbyint gives
// it in the default rounding mode; NaN and infinities as they are.
double nearestWhole(double value);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); a result outside
// -32768..32767 throws SenrokError(kOverflow).
int16_t realToInt(float value);

// The whole part of a non-negative real, as a 16-bit integer.
int16_t floorToInt(float value);

}  // namespace senrok
