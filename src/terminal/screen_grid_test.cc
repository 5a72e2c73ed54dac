#include "terminal/screen_grid.h"

#include <gtest/gtest.h>

#include <random>

#include "text/sjis.h"

namespace senrok {
namespace {

TEST(ScreenGridTest, FullWidthCharactersTakeTwoCellsAndAreNeverSplit) {
  ScreenGrid grid;
  grid.write(sj("東京"));
  EXPECT_EQ(grid.cursorColumn(), 5);
  EXPECT_EQ(grid.cell(1, 1).columns, 2);
  EXPECT_EQ(grid.cell(1, 2).columns, 0);

  // At column 80 a full-width character starts the next row instead.
  grid.moveTo(2, 80);
  grid.write(sj("駅"));
  EXPECT_EQ(grid.cell(2, 80).code, U' ');
  EXPECT_EQ(grid.rowText(3), "駅");
  EXPECT_EQ(grid.cursorColumn(), 3);
}

TEST(ScreenGridTest, OverwritingHalfAFullWidthCharacterBlanksTheOtherHalf) {
  ScreenGrid grid;
  grid.write(sj("東京"));
  grid.moveTo(1, 2);
  grid.write("ab");
  EXPECT_EQ(grid.rowText(1), " ab");
  EXPECT_EQ(grid.cell(1, 4).columns, 1);
}

TEST(ScreenGridTest, FullWidthCharactersOverOthersKeepEveryCellWhole) {
  struct Case {
    const char* before;
    const char* after;  // 駅 written at column 2
  };
  for (const Case& c : {Case{"abcd", "a駅d"}, Case{"東京", " 駅"}, Case{"a東b", "a駅b"}}) {
    ScreenGrid grid;
    grid.write(sj(c.before));
    grid.moveTo(1, 2);
    grid.write(sj("駅"));
    EXPECT_EQ(grid.rowText(1), c.after) << c.before;
    for (int column = 1; column <= 5; ++column) {
      const Cell& cell = grid.cell(1, column);
      bool rightHalf = column > 1 && grid.cell(1, column - 1).columns == 2;
      EXPECT_EQ(cell.columns == 0, rightHalf) << c.before << " column " << column;
    }
  }
}

TEST(ScreenGridTest, ColumnsOfEachCharacterAreTheLocalesEveryTime) {
  // Neighbouring codes of different widths on one screen, twice over, so
  // the second round takes the widths remembered from the first.
  ScreenGrid grid;
  for (int round = 1; round <= 2; ++round) {
    for (const char* text : {"a", "b", "ｱ", "ｲ", "東", "　", "─", "￢"}) {
      grid.moveTo(1, 1);
      grid.write(sj(text));
      EXPECT_EQ(grid.cursorColumn() - 1, columnsOf(grid.cell(1, 1).code)) << text << " round " << round;
    }
  }
}

TEST(ScreenGridTest, CursorUpStopsAtTheTopRowAndKeepsTheColumn) {
  ScreenGrid grid;
  grid.moveTo(2, 10);
  grid.write(Text(1, kCursorUp));
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), 10);
  grid.write("x" + Text(1, kCursorUp) + "y");
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.rowText(1), "         xy");
}

TEST(ScreenGridTest, WritingPastTheBottomScrolls) {
  ScreenGrid grid;
  grid.write("top");
  grid.moveTo(25, 1);
  grid.setColour(kRed);
  grid.write("bottom");
  grid.newline();
  EXPECT_EQ(grid.scrolls(), 1);
  EXPECT_EQ(grid.rowText(24), "bottom");
  EXPECT_EQ(grid.cell(24, 1).colour, kRed);
  EXPECT_EQ(grid.rowText(1), "");
  EXPECT_EQ(grid.cursorRow(), 25);

  // The last column filled takes the cursor to the next row at once.
  grid.moveTo(25, 80);
  grid.write("z");
  EXPECT_EQ(grid.scrolls(), 2);
  EXPECT_EQ(grid.cursorRow(), 25);
  EXPECT_EQ(grid.cursorColumn(), 1);
}

TEST(ScreenGridTest, ManyScrollsKeepEveryRowInPlace) {
  ScreenGrid grid;
  for (int n = 1; n <= 60; ++n) {
    grid.write("line " + std::to_string(n));
    grid.newline();
  }
  // Lines 37 to 60 above the empty bottom row, after the rows went round
  // more than twice.
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(grid.rowText(row), "line " + std::to_string(36 + row));
  EXPECT_EQ(grid.rowText(25), "");
  grid.erase(3, 5, 4, 2);  // across a row end
  EXPECT_EQ(grid.rowText(3), "line");
  EXPECT_EQ(grid.rowText(4), "  ne 40");
  EXPECT_EQ(grid.rowText(5), "line 41");
}

TEST(ScreenGridTest, InvalidShiftJisAndControlBytesShowAsReplacementCharacters) {
  ScreenGrid grid;
  grid.write("a\x81!b\x07" "c");  // a lead byte with no trail, a bell
  EXPECT_EQ(grid.rowText(1), "a\xEF\xBF\xBD!b\xEF\xBF\xBD" "c");
  grid.clear();
  grid.write("\x86\xA2");  // the menu banner's ornament
  EXPECT_EQ(grid.rowText(1), "\xE3\x80\x93");
  EXPECT_EQ(grid.cursorColumn(), 3);
}

// A text goes in the quick way where it can; character by character it
// must give the same cells and cursor.
// The same cursor and the same cells, cell by cell.
void expectSameScreen(const ScreenGrid& a, const ScreenGrid& b, int step) {
  ASSERT_EQ(a.cursorRow(), b.cursorRow()) << step;
  ASSERT_EQ(a.cursorColumn(), b.cursorColumn()) << step;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& x = a.cell(row, column);
      const Cell& y = b.cell(row, column);
      ASSERT_TRUE(x.code == y.code && x.colour == y.colour && x.columns == y.columns)
          << "step " << step << " at " << row << "," << column;
    }
  }
}

TEST(ScreenGridTest, AWholeTextLeavesWhatItsCharactersOneByOneLeave) {
  const std::string pieces[] = {"a", " ", "~", sj("東"), sj("ｱ"), sj("─"), "\x1E", "\x07", "\x7F",
                                "\x80", "\x93", "\x86\xA2", std::string(30, 'x'), sj("東京駅")};
  std::mt19937 rng(11);
  ScreenGrid whole, single;
  for (int step = 0; step < 3000; ++step) {
    if (rng() % 5 == 0) {
      int row = static_cast<int>(rng() % kScreenRows) + 1, column = static_cast<int>(rng() % kScreenColumns) + 1;
      whole.moveTo(row, column);
      single.moveTo(row, column);
    }
    if (rng() % 7 == 0) {
      whole.newline();
      single.newline();
    }
    int colour = static_cast<int>(rng() % 8);
    whole.setColour(colour);
    single.setColour(colour);
    std::string text;
    for (int n = static_cast<int>(rng() % 6); n > 0; --n) text += pieces[rng() % std::size(pieces)];
    whole.write(text);
    forEachScreenCharacter(text, [&](const ScreenCharacter& c) { single.writeCharacter(c); });
    expectSameScreen(whole, single, step);
    if (HasFatalFailure()) return;
  }
}

// Output kept for later and laid into the cells only when read, against
// the same output laid in at once (a read after every step): streams of
// short lines, long ones, notices that move the cursor up and come back,
// and now and then a move, an erase or a clear, with the grid read at
// random moments.
TEST(ScreenGridTest, OutputKeptForLaterShowsWhatOutputLaidInAtOnceShows) {
  const std::string pieces[] = {"a", "~", sj("東"), sj("ｱ"), sj("─"), "\x07", "\x80", "\x81", "\x86\xA2", sj("東京駅")};
  const std::string notice = sj("しばらくお待ちください") + "\x1E";
  std::mt19937 rng(5);
  ScreenGrid later, atOnce;
  auto expectSame = [&](int step) {
    ASSERT_EQ(later.scrolls(), atOnce.scrolls()) << step;
    ASSERT_EQ(later.takeDirtyRows(), atOnce.takeDirtyRows()) << step;
    expectSameScreen(later, atOnce, step);
  };
  for (int step = 0; step < 40000; ++step) {
    unsigned what = rng() % 1000;
    if (what < 400) {
      later.newline();
      atOnce.newline();
    } else if (what < 450) {
      int colour = static_cast<int>(rng() % 8);
      later.setColour(colour);
      atOnce.setColour(colour);
    } else if (what < 452) {
      int row = static_cast<int>(rng() % kScreenRows) + 1, column = static_cast<int>(rng() % kScreenColumns) + 1;
      later.moveTo(row, column);
      atOnce.moveTo(row, column);
    } else if (what < 454) {
      later.erase(3, 5, 4, 10);
      atOnce.erase(3, 5, 4, 10);
    } else if (what == 454) {
      later.clear();
      atOnce.clear();
    } else {
      std::string text;
      unsigned kind = rng() % 100;
      if (kind < 3) {
        text = notice;
      } else if (kind < 5) {
        text = std::string(78 + rng() % 4, 'x');  // ends a row by itself, or nearly
      } else if (kind < 8) {
        // Full-width text up to the right edge or just past it, in a few
        // writes, now and then with a byte that begins no character.
        for (int n = static_cast<int>(rng() % 4) + 1; n > 0; --n) {
          std::string part;
          for (int c = static_cast<int>(rng() % 12) + 6; c > 0; --c) part += rng() % 20 ? sj("東") : "\x81";
          later.write(part);
          atOnce.write(part);
        }
        text = sj("駅");
      } else {
        for (int n = static_cast<int>(rng() % 3) + 1; n > 0; --n) text += pieces[rng() % std::size(pieces)];
      }
      later.write(text);
      atOnce.write(text);
    }
    atOnce.cursorRow();  // laid in at once
    if (rng() % 300 == 0) expectSame(step);
    if (HasFatalFailure()) return;
  }
  expectSame(-1);
}

// A row written in several texts whose bound from their bytes alone is
// past the right edge: kept only if character by character it stays
// within the row. Over a screen of scrolls after it, what is kept is
// dropped by the rows it counts; a row miscounted shows in the scrolls.
TEST(ScreenGridTest, LongRowsOfFullWidthTextAreCountedCharacterByCharacter) {
  const std::string wide = sj("東東東東東東東東東東");  // 20 columns
  struct Case {
    int before;  // columns of ASCII laid into the cells first
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {0, {wide, wide, wide, sj("東東東東東東東東東")}},  // 78 columns
      {0, {wide, wide, wide, wide}},                   // 80: on to the next row
      {30, {wide, wide, sj("東東東東")}},               // 78
      {30, {wide, wide, sj("東東東東東")}},              // 80
      {0, {wide + "\x81", wide, wide, sj("東東東東東東東東")}},  // 78: a byte alone takes two
      {0, {wide + "\x81", wide, wide, sj("東東東東東東東東東")}},  // 80
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SCOPED_TRACE(c.texts.size());
    ScreenGrid later, atOnce;
    for (ScreenGrid* grid : {&later, &atOnce}) {
      grid->write(std::string(static_cast<size_t>(c.before), 'x'));
      grid->cursorRow();  // laid in: keeping starts from the cells
      for (const std::string& text : c.texts) grid->write(text);
      for (int n = 0; n < 120; ++n) {
        grid->write("a");
        grid->newline();
        if (grid == &atOnce) grid->cursorRow();
      }
    }
    EXPECT_EQ(later.scrolls(), atOnce.scrolls());
    expectSameScreen(later, atOnce, 0);
  }
}

TEST(ScreenGridTest, ClearBlanksEverythingAndHomesTheCursor) {
  ScreenGrid grid;
  grid.moveTo(10, 10);
  grid.write("x");
  grid.takeDirtyRows();
  grid.clear();
  EXPECT_EQ(grid.rowText(10), "");
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), 1);
  EXPECT_EQ(grid.takeDirtyRows(), (1u << kScreenRows) - 1);
}

}  // namespace
}  // namespace senrok
