#include "terminal/bell_gate.h"

#include <gtest/gtest.h>

namespace senrok {
namespace {

using std::chrono::milliseconds;

TEST(BellGateTest, BellsWithinTheQuietTimeOfTheLastRungAreOne) {
  BellGate gate;
  const BellGate::Clock::time_point start{};
  struct Case {
    int atMs;
    bool rung;
  };
  // A bell every 10 ms, as a sweep asks for them, then a pause.
  for (const Case& c : {Case{0, true}, Case{10, false}, Case{199, false}, Case{200, true},
                        Case{210, false}, Case{399, false}, Case{400, true}, Case{1000, true}}) {
    EXPECT_EQ(gate.ring(start + milliseconds(c.atMs)), c.rung) << c.atMs;
  }
}

TEST(BellGateTest, ABellThatIsOffNeverRings) {
  BellGate gate(false);
  EXPECT_FALSE(gate.ring(BellGate::Clock::time_point{}));
  EXPECT_FALSE(gate.ring(BellGate::Clock::time_point{} + std::chrono::seconds(5)));
}

}  // namespace
}  // namespace senrok
