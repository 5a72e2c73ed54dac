#include "data/stretch.h"

#include <gtest/gtest.h>

#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Sections 1, 2, 3 cut at B and D; trains T1, T2, T3 with masks 7, 3, 1.
const char kThreeSections[] =
    "線\nT1・T2・T3\n5\n7,3,1\n"
    "A,,0\nB,*,10\nC,,20\nD,*,30\nF,,40\nE\n10,20,40\nEOF\n";

TEST(StretchTest, TrainsOverStretch) {
  auto t = loadNetwork(kThreeSections);
  const Line& l = t->line[1];
  struct Case {
    int a, b;
    const char* trains;
  };
  const Case cases[] = {
      {1, 2, "T1・T2・T3"},                    // within section 1, ending on its closing mark
      {2, 1, "T1・T2・T3"}, {1, 3, "T1・T2"},  // from section 1 into section 2
      {2, 3, "T1・T2"},                        // starting on a mark uses the section after it
      {1, 5, "T1"},                            // reaching section 3
      {4, 5, "T1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sjisToUtf8(trainsOverStretch(l, c.a, c.b)), c.trains) << c.a << "-" << c.b;
  }
}

TEST(StretchTest, TrainSlotsEndAtTheFirstEmptyMaskOrSlotTen) {
  auto none = loadNetwork("線\nX\n5\n2\nA,,0\nB,*,1\nC,,2\nE\n10,10\nEOF\n");
  EXPECT_EQ(trainsOverStretch(none->line[1], 1, 2), "");
  auto ten = loadNetwork(
      "線\na・b・c・d・e・f・g・h・i・j\n5\n1,1,1,1,1,1,1,1,1,1\nA,,0\nB,,1\nE\n10\nEOF\n");
  EXPECT_EQ(sjisToUtf8(trainsOverStretch(ten->line[1], 1, 2)), "a・b・c・d・e・f・g・h・i・j");
  // A slot that does not cover is skipped without a separator.
  auto gap = loadNetwork("線\na・b・c\n5\n3,1,3\nA,,0\nB,*,1\nC,,2\nE\n10,10\nEOF\n");
  EXPECT_EQ(sjisToUtf8(trainsOverStretch(gap->line[1], 1, 3)), "a・c");
}

TEST(StretchTest, RideTimeChargesEachPieceAtItsSectionsSpeed) {
  auto t = loadNetwork(kThreeSections);
  const Line& l = t->line[1];
  EXPECT_FLOAT_EQ(stretchHours(l, 1, 5), 1.0f + 1.0f + 0.25f);
  EXPECT_FLOAT_EQ(stretchHours(l, 5, 1), stretchHours(l, 1, 5));
  EXPECT_FLOAT_EQ(stretchHours(l, 2, 3), 0.5f);
  EXPECT_FLOAT_EQ(stretchHours(l, 3, 4), 0.5f);   // ends on a mark
  EXPECT_FLOAT_EQ(stretchHours(l, 4, 5), 0.25f);  // starts on one

  // Two marked stations side by side: the short section between them has
  // its own speed (10 km at 20 km/h), as has the one after (10 km at 40).
  auto n = loadNetwork("線\nT\n5\n15\nA,,0\nB,*,10\nC,*,20\nD,,30\nE\n10,20,40\nEOF\n");
  EXPECT_FLOAT_EQ(stretchHours(n->line[1], 1, 4), 1.0f + 0.5f + 0.25f);
  EXPECT_FLOAT_EQ(stretchHours(n->line[1], 2, 4), 0.5f + 0.25f);
  EXPECT_FLOAT_EQ(stretchHours(n->line[1], 3, 4), 0.25f);

  auto plain = loadNetwork("線\nT\n5\n1\nA,,5\nB,,50\nC,,125\nE\n60\nEOF\n");
  EXPECT_FLOAT_EQ(stretchHours(plain->line[1], 1, 3), 2.0f);
  // Equal positions, as a two-change journey may form: no time.
  EXPECT_EQ(stretchHours(plain->line[1], 3, 3), 0.0f);
}

}  // namespace
}  // namespace senrok
