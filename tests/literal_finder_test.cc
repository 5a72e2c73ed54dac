/*
 * Checks the station lookup on one small line: positions count from 1, 0 means no match, and a
 * trailing blank or another letter case prevents a match.
 */
#include "support/literal_finder.h"

#include <gtest/gtest.h>

#include "support/network.h"

namespace senrok {
namespace {

TEST(LiteralFinderTest, StationPositionIsExactAndTakesTheLastMatch) {
  auto t = loadNetwork("線\nT\n5\n1\nA,,0\nB,,1\nA,,2\nE\n10\nEOF\n");
  EXPECT_EQ(stationPosition(t->line[1], "A"), 3);
  EXPECT_EQ(stationPosition(t->line[1], "B"), 2);
  EXPECT_EQ(stationPosition(t->line[1], "B "), 0);
  EXPECT_EQ(stationPosition(t->line[1], "b"), 0);
}

}  // namespace
}  // namespace senrok
