#include "text/name_matching.h"

#include <gtest/gtest.h>

#include "text/sjis.h"

namespace senrok {
namespace {

std::vector<Text> sjs(std::initializer_list<const char*> utf8) {
  std::vector<Text> out;
  for (const char* u : utf8) out.push_back(sj(u));
  return out;
}

TEST(NameMatchingTest, DistinctNamesKeepTheFirstOfEachAndTheCommonPrefixIsOfWholeCharacters) {
  EXPECT_EQ(distinctNames(sjs({"東京", "新大阪", "東京", "大宮", "新大阪"})),
            sjs({"東京", "新大阪", "大宮"}));
  EXPECT_EQ(commonPrefix(sjs({"東京", "東静岡", "東大阪"})), sj("東"));
  EXPECT_EQ(commonPrefix(sjs({"新大阪", "東大阪"})), "");
  // 0x93 0x8C and 0x93 0xFA share a first byte, no character.
  EXPECT_EQ(commonPrefix(sjs({"東", "日"})), "");
}

TEST(NameMatchingTest, CloseNamesContainTheTextThenAreOneEditAwayThenShareItsCharacters) {
  std::vector<Text> names =
      sjs({"東京", "新横浜", "横浜", "札幌", "新大阪", "仙台", "大阪港", "東大阪"});
  struct Case {
    const char* typed;
    std::vector<Text> close;
  };
  const Case cases[] = {
      {"大阪", sjs({"新大阪", "大阪港", "東大阪"})},
      {"札晃", sjs({"札幌"})},                // one character changed
      {"仙台駅", sjs({"仙台"})},              // one too many
      {"横浜駅前", sjs({"新横浜", "横浜"})},  // two of its four characters
      {"東京", sjs({"東大阪"})},              // not the name itself
      {"", sjs({})},
      {"福岡", sjs({})},
  };
  for (const Case& c : cases) EXPECT_EQ(closeNames(sj(c.typed), names, 5), c.close) << c.typed;
  EXPECT_EQ(closeNames(sj("阪"), names, 2), sjs({"新大阪", "大阪港"}));
}

}  // namespace
}  // namespace senrok
