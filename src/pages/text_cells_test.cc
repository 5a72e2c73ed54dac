/*
 * Checks cell counts and the decoding of broken UTF-8 against tables of short texts.
 */
#include "pages/text_cells.h"

#include <gtest/gtest.h>

namespace senrok::pages {
namespace {

TEST(TextCells, FullWidthTakesTwoCellsHalfWidthOne) {
  struct Case {
    const char* utf8;
    int cells;
  } cases[] = {
      {"", 0},
      {"abc 12", 6},
      {"東京－秋田間", 12},
      {"ｱｲｳ", 3},                // half-width katakana
      {"αβ×→", 8},               // two bytes in Shift-JIS, so full width
      {" 1- 1:   0.0km 東京の　東京駅", 29},
  };
  for (const Case& c : cases) EXPECT_EQ(textCells(c.utf8), c.cells) << c.utf8;
}

TEST(TextCells, EachMalformedByteIsOneReplacementCharacter) {
  struct Case {
    std::string utf8;
    std::u32string characters;
  } cases[] = {
      {"a\xFF" "b", U"a\uFFFDb"},
      {"\xE6\x9D", U"\uFFFD\uFFFD"},             // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},             // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},   // a surrogate
      {"\xE6\x9D\xB1x", U"東x"},
  };
  for (const Case& c : cases) EXPECT_EQ(charactersOf(c.utf8), c.characters) << c.utf8;
  // One cell for the letter and one for U+FFFD.
  EXPECT_EQ(textCells("a\xFF"), 2);
}

}  // namespace
}  // namespace senrok::pages
