/*
 * Checks the UTF-8 decoder and encoder in two ways: against a table of malformed sequences written
 * out by hand, and against iconv for every code point that has a UTF-8 form. The cell widths are
 * tested here too, because they are counted over decoded characters.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text/character_cells.h"

namespace senrok {
namespace {

// The last case, traced: the 15 characters up to and including the space after "km" take one cell
// each, the seven after it, with the wide space, two each, so 15 + 14 = 29.
TEST(FixedCells, FullWidthTakesTwoCellsHalfWidthOne) {
  struct Case {
    const char* utf8;
    int cells;
  } cases[] = {
      {"", 0},
      {"abc 12", 6},
      {"東京－秋田間", 12},
      {"ｱｲｳ", 3},   // half-width katakana
      {"αβ×→", 8},  // two bytes in Shift-JIS, so full width
      {" 1- 1:   0.0km 東京の　東京駅", 29},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedCellsOfUtf8(c.utf8), c.cells) << c.utf8;
}

TEST(Utf8Decoding, EachMalformedByteIsOneReplacementCharacter) {
  struct Case {
    std::string utf8;
    std::u32string characters;
  } cases[] = {
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
      {"\xE6\x9D", U"\uFFFD\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80", U"\uFFFD"},                                // a stray continuation byte
      {"\xE6\x9D\xB1x", U"東x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codePointsOf(c.utf8), c.characters) << c.utf8;
    // This holds as long as no case contains a genuine U+FFFD, which would be well-formed.
    EXPECT_EQ(isWellFormedUtf8(c.utf8),
              c.characters.find(kReplacementCharacter) == std::u32string::npos);
  }
  // One cell for "a" and one for the replacement character of 0xFF.
  EXPECT_EQ(fixedCellsOfUtf8("a\xFF"), 2);
  EXPECT_EQ(wellFormedUtf8("a\xFF"
                           "東"),
            "a\xEF\xBF\xBD"
            "東");
  EXPECT_EQ(wellFormedUtf8("東京"), "東京");
}

// Every code point: encoded as iconv encodes it, and read back alone.
TEST(Utf8, EncodesAndDecodesEveryCharacterLikeIconv) {
  iconv_t toUtf8 = iconv_open("UTF-8", "UTF-32LE");
  ASSERT_NE(toUtf8, reinterpret_cast<iconv_t>(-1));
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    // Surrogates have no UTF-8 form, so iconv would fail on them and end the test.
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    char in[4] = {static_cast<char>(code & 0xFF), static_cast<char>((code >> 8) & 0xFF),
                  static_cast<char>((code >> 16) & 0xFF), static_cast<char>(code >> 24)};
    char out[8];
    char* src = in;
    char* dst = out;
    size_t srcLeft = sizeof in, dstLeft = sizeof out;
    ASSERT_NE(iconv(toUtf8, &src, &srcLeft, &dst, &dstLeft), static_cast<size_t>(-1));
    std::string utf8 = utf8Of(code);
    ASSERT_EQ(utf8, std::string(out, dst)) << std::hex << static_cast<uint32_t>(code);
    ASSERT_EQ(utf8.size(), utf8LengthOf(code));
    Utf8Character read = decodeUtf8(utf8);
    ASSERT_EQ(read.code, code);
    ASSERT_EQ(read.length, utf8.size());
    // For a one-byte character this decodes the empty string, which has length 0 as well.
    ASSERT_EQ(decodeUtf8(utf8.substr(0, utf8.size() - 1)).length, 0u);  // cut short
  }
  iconv_close(toUtf8);
}

}  // namespace
}  // namespace senrok
