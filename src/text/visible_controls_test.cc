/*
 * Pins which characters are escaped and which pass through untouched.
 */
#include "text/visible_controls.h"

#include <gtest/gtest.h>

namespace senrok {
namespace {

TEST(VisibleControlsTest, ControlCharactersBecomeEscapesAndAllElseStays) {
  // Held as std::string because one text contains a NUL; its length 6 counts a, NUL, b, tab, c and
  // DEL.
  const std::pair<std::string, std::string> cases[] = {
      {"本線", "本線"},
      {"\x1b]0;title\x07線", "\\x1B]0;title\\x07線"},
      {"\x1b[2J", "\\x1B[2J"},
      {std::string("a\0b\tc\x7f", 6), "a\\x00b\\x09c\\x7F"},
      {"\xc2\x9b"
       "2J \xc2\xa0",
       "\\u009B2J \xc2\xa0"},  // CSI as one character; a no-break space stays
      {"\xc2", "\xc2"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(visibleControls(text), shown) << shown;
}

}  // namespace
}  // namespace senrok
