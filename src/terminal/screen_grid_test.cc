#include "terminal/screen_grid.h"

#include <gtest/gtest.h>

#include <random>

#include "text/sjis.h"

namespace senrok {
namespace {

TEST(ScreenGridTest, RowsThatScrollAwayAreKeptUntilTheScreenIsCleared) {
  ScreenGrid grid;
  for (int n = 1; n <= 30; ++n) {
    grid.write(sj("行") + std::to_string(n));
    grid.newline();
  }
  // 30 lines and the empty row after them: rows 1 to 6 went by.
  ASSERT_EQ(grid.scrolledRows(), 6u);
  EXPECT_EQ(grid.scrolledRow(0)[0].code, U'行');
  EXPECT_EQ(grid.scrolledRow(0)[2].code, U'1');
  EXPECT_EQ(grid.scrolledRow(5)[2].code, U'6');
  EXPECT_EQ(grid.rowText(1), "行7");
  grid.clear();
  EXPECT_EQ(grid.scrolledRows(), 0u);
  // Only the last ones of a long output are kept, the oldest first.
  for (size_t n = 1; n <= ScreenGrid::kScrolledRowsKept + 100; ++n) {
    grid.write(std::to_string(n));
    grid.newline();
  }
  ASSERT_EQ(grid.scrolledRows(), ScreenGrid::kScrolledRowsKept);
  // 8,100 lines on a cleared screen scroll 8,076 times: line 77 is the oldest.
  EXPECT_EQ(grid.scrolledRow(0)[0].code, U'7');
  EXPECT_EQ(grid.scrolledRow(0)[1].code, U'7');
  EXPECT_EQ(grid.scrolledRow(0)[2].code, U' ');
}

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
      EXPECT_EQ(grid.cursorColumn() - 1, columnsOf(grid.cell(1, 1).code))
          << text << " round " << round;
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
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(grid.rowText(row), "line " + std::to_string(36 + row));
  EXPECT_EQ(grid.rowText(25), "");
  grid.erase(3, 5, 4, 2);  // across a row end
  EXPECT_EQ(grid.rowText(3), "line");
  EXPECT_EQ(grid.rowText(4), "  ne 40");
  EXPECT_EQ(grid.rowText(5), "line 41");
}

TEST(ScreenGridTest, InvalidShiftJisAndControlBytesShowAsReplacementCharacters) {
  ScreenGrid grid;
  grid.write(
      "a\x81!b\x07"
      "c");  // a lead byte with no trail, a bell
  EXPECT_EQ(grid.rowText(1),
            "a\xEF\xBF\xBD!b\xEF\xBF\xBD"
            "c");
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
  const std::string pieces[] = {"a",
                                " ",
                                "~",
                                sj("東"),
                                sj("ｱ"),
                                sj("─"),
                                "\x1E",
                                "\x07",
                                "\x7F",
                                "\x80",
                                "\x93",
                                "\x86\xA2",
                                std::string(30, 'x'),
                                sj("東京駅")};
  std::mt19937 rng(11);
  ScreenGrid whole, single;
  for (int step = 0; step < 3000; ++step) {
    if (rng() % 5 == 0) {
      int row = static_cast<int>(rng() % kScreenRows) + 1,
          column = static_cast<int>(rng() % kScreenColumns) + 1;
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
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(text.data());
    for (const unsigned char* p = begin; p < begin + text.size();) {
      char32_t code;
      size_t length = decodeSjisCharacter(p, begin + text.size(), code);
      single.write(text.substr(static_cast<size_t>(p - begin), length));
      p += length;
    }
    expectSameScreen(whole, single, step);
    if (HasFatalFailure()) return;
  }
}

// A row written in several texts of full-width characters: a text goes on
// to the next row only where a character no longer fits.
TEST(ScreenGridTest, LongRowsOfFullWidthTextWrapWhereACharacterNoLongerFits) {
  const std::string wide = sj("東東東東東東東東東東");  // 20 columns
  struct Case {
    int before;  // columns of ASCII first
    std::vector<std::string> texts;
    int row, column;  // where the cursor is left
  };
  const Case cases[] = {
      {0, {wide, wide, wide, sj("東東東東東東東東東")}, 1, 79},  // 78 columns
      {0, {wide, wide, wide, wide}, 2, 1},                       // 80: on to the next row
      {30, {wide, wide, sj("東東東東")}, 1, 79},                 // 78
      {30, {wide, wide, sj("東東東東東")}, 2, 1},                // 80
      {31, {wide, wide, sj("東東東東東")}, 2, 3},                // 81: the last one on the next row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SCOPED_TRACE(c.texts.size());
    ScreenGrid grid;
    grid.write(std::string(static_cast<size_t>(c.before), 'x'));
    for (const std::string& text : c.texts) grid.write(text);
    EXPECT_EQ(grid.cursorRow(), c.row);
    EXPECT_EQ(grid.cursorColumn(), c.column);
    EXPECT_EQ(grid.scrolls(), 0);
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
