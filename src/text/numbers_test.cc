/*
 * Checks realToInt at halves, at both ends of the 16-bit range and beyond them, including the
 * error number thrown.
 */
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/error.h"

namespace senrok {
namespace {

TEST(RealToIntTest, NearestWithHalvesToEvenWithinSixteenBits) {
  struct Case {
    float value;
    int16_t whole;
  };
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.4f, 0},         {-0.4f, 0},
                        {0.5f, 0}, {1.5f, 2}, {7.49f, 7},  {32767.4f, 32767}, {-32768.5f, -32768}};
  for (const Case& c : cases) EXPECT_EQ(realToInt(c.value), c.whole) << c.value;
  // The range applies after rounding: 32767.5 goes to the even 32768 and fails, while -32768.5
  // above goes to -32768 and fits. NaN fails every comparison, so it throws too.
  const float tooLarge[] = {32767.5f, -32769.0f, 1e10f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
  for (float v : tooLarge) {
    try {
      realToInt(v);
      ADD_FAILURE() << v;
    } catch (const SenrokError& e) {
      EXPECT_EQ(e.number(), kOverflow) << v;
    }
  }
}

}  // namespace
}  // namespace senrok
