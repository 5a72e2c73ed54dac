// Any mask with any values: written, or refused for a text in a numeric
// field (or a number in a text field).
#include <cstdint>
#include <cstring>
#include <string>

#include "base/error.h"
#include "text/mask.h"

using namespace senrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 9) return 0;
  float real;
  std::memcpy(&real, data, 4);
  int16_t whole;
  std::memcpy(&whole, data + 4, 2);
  uint8_t order = data[6];
  size_t maskLength = data[7] % (size - 8 + 1);
  std::string mask(reinterpret_cast<const char*>(data + 8), maskLength);
  std::string text(reinterpret_cast<const char*>(data + 8 + maskLength), size - 8 - maskLength);
  MaskValue values[] = {MaskValue(real), MaskValue(static_cast<int>(whole)), MaskValue(text)};
  try {
    writeMask(mask, {values[order % 3], values[(order / 3) % 3], values[(order / 9) % 3]});
  } catch (const SenrokError& e) {
    if (e.number() != kTypeMismatch) __builtin_trap();
  }
  return 0;
}
