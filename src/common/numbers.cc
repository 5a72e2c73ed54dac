#include "common/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/error.h"

namespace senrok {
namespace {

int16_t checked(double whole) {
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw SenrokError(kOverflow);
  return static_cast<int16_t>(whole);
}

}  // namespace

double nearestWhole(double value) {
  // Adding and taking away 2^52 leaves no bits below the units, rounding
  // as the mode does: to nearest, ties to even. Done here rather than by
  // the maths library, which would otherwise be paged in for it alone.
  constexpr double kNoFraction = 4503599627370496.0;
  if (!(std::fabs(value) < kNoFraction)) return value;  // whole already, or not a number
  double whole = value >= 0 ? (value + kNoFraction) - kNoFraction : (value - kNoFraction) + kNoFraction;
  return std::copysign(whole, value);  // -0.4 gives -0, as nearbyint does
}

int16_t realToInt(float value) { return checked(nearestWhole(static_cast<double>(value))); }

int16_t floorToInt(float value) { return checked(std::floor(static_cast<double>(value))); }

}  // namespace senrok
