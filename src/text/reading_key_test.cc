/*
 * Checks the two keys by comparing spellings with each other and not with fixed romaji, so the
 * key's own spelling may change as long as both sides still meet. Each text is turned from UTF-8
 * into code points before it is folded.
 */
#include "text/reading_key.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace senrok {
namespace {

std::optional<std::string> keyOf(const char* utf8) { return readingKey(codePointsOf(utf8)); }

TEST(ReadingKeyTest, EveryUsualSpellingOfAReadingGivesItsKey) {
  struct Case {
    const char* reading;
    std::vector<const char*> spellings;
  };
  // For example, しんおおさか builds "sinoosaka", which loosens to "sinosaka"; "shin'osaka" reaches the
  // same key through shi as si and the dropped apostrophe.
  const Case cases[] = {
      {"とうきょう",
       {"トウキョウ", "ﾄｳｷｮｳ", "トーキョー", "tokyo", "toukyou", "tōkyō", "tookyoo", "TOKYO",
        "Tôkyô", "ｔｏｋｙｏ", "to-kyo-"}},
      {"しんおおさか", {"shin'osaka", "shinosaka", "shin-ōsaka", "sinoosaka", "shinnoosaka"}},
      {"しながわ", {"shinagawa", "sinagawa"}},
      {"つだぬま", {"tsudanuma", "tudanuma"}},
      {"ちば", {"chiba", "tiba"}},
      {"ふくやま", {"fukuyama", "hukuyama"}},
      {"ひめじ", {"himeji", "himezi"}},
      {"おちゃのみず", {"ochanomizu", "otyanomizu", "ochanomidu", "ｵﾁｬﾉﾐｽﾞ"}},
      {"しんばし", {"shimbashi", "shinbashi", "sinbasi"}},
      {"にいがた", {"niigata", "nīgata"}},
      {"さっぽろ", {"sapporo", "saxtupporo"}},
      {"べっぷ", {"beppu", "ベップ", "ﾍﾞｯﾌﾟ"}},
      {"まっちやま", {"matchiyama", "mattiyama"}},
      {"じゃんぼ", {"jambo", "zyanbo", "jyanbo"}},
      {"かいなん", {"kainan"}},
      {"ゔぃ", {"ヴィ", "vi"}},
      {"ふぁいる", {"fairu"}},
  };
  for (const Case& c : cases) {
    std::optional<std::string> key = keyOf(c.reading);
    // Two empty optionals compare equal, so without this stop a reading that has no key would
    // match spellings that have none either.
    ASSERT_TRUE(key) << c.reading;
    for (const char* spelling : c.spellings) EXPECT_EQ(keyOf(spelling), key) << spelling;
  }
}

TEST(ReadingKeyTest, DifferentReadingsKeepDifferentKeys) {
  // The small ょ replaces the i before it and gives "kyo", while the full よ leaves it and gives
  // "kiyo".
  EXPECT_NE(keyOf("きょう"), keyOf("きよう"));
  EXPECT_NE(keyOf("はかた"), keyOf("はがた"));
  EXPECT_NE(keyOf("しま"), keyOf("ちま"));
}

TEST(ReadingKeyTest, AnUnfinishedSyllableLeavesAPrefixOfTheFinishedOne) {
  for (const char* typed : {"sh", "ch", "ts", "j", "shin", "shim"}) {
    std::string whole = *keyOf(std::string(typed).append("imbashi").c_str());
    // Searching back from position 0 can match only at the front, so 0 means that the key is a
    // prefix. "sh" must give "s" here, since "sy" would not begin "sinbasi".
    EXPECT_EQ(whole.rfind(*keyOf(typed), 0), 0u) << typed << " " << whole;
  }
}

TEST(ReadingKeyTest, TextWithOtherCharactersHasNoReading) {
  EXPECT_FALSE(keyOf("博多"));
  EXPECT_FALSE(keyOf("はかた2"));
  EXPECT_TRUE(keyOf(" はかた駅 "));  // blanks and a final 駅 are no part of it
  EXPECT_EQ(keyOf("はかた駅"), keyOf("はかた"));
}

TEST(ReadingKeyTest, NameKeysFoldVariantsWidthsAndBlanks) {
  auto nameOf = [](const char* utf8) { return nameKey(codePointsOf(utf8)); };
  EXPECT_EQ(nameOf("髙崎"), nameOf("高崎"));
  EXPECT_EQ(nameOf("川﨑"), nameOf("川崎"));
  EXPECT_EQ(nameOf("霞ヶ関"), nameOf("霞が関"));
  // The full-size ケ must become が before katakana turns into hiragana, or it would end up as け.
  EXPECT_EQ(nameOf("霞ケ関"), nameOf("霞が関"));
  EXPECT_EQ(nameOf("御茶ノ水"), nameOf("御茶の水"));
  EXPECT_EQ(nameOf(" 品川駅 "), nameOf("品川"));
  EXPECT_EQ(nameOf("ＪＲ難波"), nameOf("jr難波"));
  EXPECT_EQ(nameOf("ﾄｳｷｮｳ"), nameOf("とうきょう"));
  EXPECT_EQ(nameOf("駅"), codePointsOf("駅"));  // a name that is only 駅 keeps it
}

}  // namespace
}  // namespace senrok
