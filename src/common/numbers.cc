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

int16_t realToInt(float value) {
  // nearbyint rounds in the default mode, to nearest with ties to even.
  return checked(std::nearbyint(static_cast<double>(value)));
}

int16_t floorToInt(float value) { return checked(std::floor(static_cast<double>(value))); }

}  // namespace senrok
