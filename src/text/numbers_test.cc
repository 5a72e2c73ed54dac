#include "text/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace senrok {
namespace {

void expectLikeNearbyint(double v) {
  EXPECT_EQ(std::bit_cast<uint64_t>(nearestWhole(v)), std::bit_cast<uint64_t>(std::nearbyint(v))) << v;
}

TEST(NearestWholeTest, RoundsAsNearbyintDoes) {
  const double cases[] = {0.0, -0.0, 0.4, -0.4, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 3.5, 0.49999999999999994,
                          32767.5, -32768.5, 4503599627370495.5, 4503599627370496.0, 9007199254740993.0,
                          1e300, -1e300, 5e-324, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double v : cases) expectLikeNearbyint(v);
  EXPECT_TRUE(std::isnan(nearestWhole(std::nan(""))));
  // Every report rounds floats: random ones over the ranges that occur.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> hours(-100.0f, 100.0f);
  for (int n = 0; n < 100000; ++n) expectLikeNearbyint(static_cast<double>(hours(rng)));
  for (int n = -400; n <= 400; ++n) expectLikeNearbyint(n / 4.0);
}

}  // namespace
}  // namespace senrok
