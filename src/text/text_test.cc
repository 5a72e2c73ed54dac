#include "text/text.h"

#include <gtest/gtest.h>

#include "text/numbers.h"
#include "text/sjis.h"

namespace senrok {
namespace {

TEST(TextTest, CapitalsLeaveSecondBytesAlone) {
  EXPECT_EQ(toCapitals("/d file.dat /u"), "/D FILE.DAT /U");
  // 0x83 0x61 is one character whose second byte reads as "a".
  EXPECT_EQ(toCapitals("\x83"
                       "a"
                       "b"),
            "\x83"
            "a"
            "B");
}

TEST(TextTest, TabFieldsKeepEmptyFieldsAndTheLastOne) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(tabFields("東京\tとうきょう"), (Fields{"東京", "とうきょう"}));
  EXPECT_EQ(tabFields("a\t\tb\t"), (Fields{"a", "", "b", ""}));
  EXPECT_EQ(tabFields(""), (Fields{""}));
}

TEST(TextTest, ShiftJisConversion) {
  EXPECT_EQ(utf8ToSjis("東京－大阪・"),
            std::optional<Text>("\x93\x8c\x8b\x9e\x81\x7c\x91\xe5\x8d\xe3\x81\x45"));
  EXPECT_EQ(sjisToUtf8("\x93\x8c\x8b\x9e"), "東京");
  EXPECT_EQ(utf8ToSjis("😀"), std::nullopt);
  // Bad bytes show as U+FFFD, never vanish.
  EXPECT_EQ(sjisToUtf8("a\x81"), "a\xEF\xBF\xBD");
  // The banner ornament has no CP932 form; it shows as a wide character.
  EXPECT_EQ(sjisToUtf8("\x86\xA2"
                       "A"),
            "\xE3\x80\x93"
            "A");
  // A trail byte 0x86 before a one-byte 0xA2 is no ornament.
  EXPECT_EQ(sjisToUtf8("\x8A\x86\xA2"), sjisToUtf8("\x8A\x86") + "\xEF\xBD\xA2");
}

TEST(NumbersTest, NearestWithHalvesToEven) {
  const std::pair<float, int> cases[] = {{2.5f, 2},    {3.5f, 4},       {-2.5f, -2},
                                         {0.4999f, 0}, {176.494f, 176}, {32767.4f, 32767}};
  for (auto [value, expected] : cases) EXPECT_EQ(realToInt(value), expected) << value;
  EXPECT_THROW(realToInt(32767.5f), std::exception);
}

}  // namespace
}  // namespace senrok
