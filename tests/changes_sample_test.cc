// Beyond two changes on the bundled sample: the pairs of major cities that
// the answers within two changes leave without a journey.
#include <gtest/gtest.h>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "support/answer.h"
#include "support/file_bytes.h"

namespace senrok {
namespace {

// A pair of stations and the complete destination text expected for it, line ends and padding
// included.
struct Golden {
  const char* from;
  const char* to;
  const char* answer;
};

// The pairs need three, three and four changes. The second prints two patterns because its fastest
// journey (773.7km in 3:47) is not its shortest (766.1km in 4:22); where one journey is both, as
// in the other two, a single block without a pattern name is expected.
const Golden kGolden[] = {
    {"大阪", "札幌",
     "大阪－札幌間\n"
     "＝＝＝　乗換３回　＝＝＝\n"
     "乗換駅は新大阪と東京と新函館北斗で　\n"
     "大阪－新大阪間は、湖西線・北陸本線経由の特急サンダーバード号にて\n"
     "新大阪－東京間は、東海道・山陽新幹線のぞみ・ひかり号にて\n"
     "東京－新函館北斗間は、東北・北海道新幹線はやぶさ号にて\n"
     "新函館北斗－札幌間は、函館本線・室蘭本線経由の特急北斗号にて\n"
     "距離は1719.7km  所要時間は約10:32\n"
     "\n"},
    {"大阪", "長崎",
     "大阪－長崎間\n"
     "＝＝＝　乗換３回・最短時間パターン　＝＝＝\n"
     "乗換駅は新大阪と新鳥栖と武雄温泉で　\n"
     "大阪－新大阪間は、湖西線・北陸本線経由の特急サンダーバード号にて\n"
     "新大阪－新鳥栖間は、山陽・九州新幹線みずほ・さくら号にて\n"
     "新鳥栖－武雄温泉間は、長崎本線・佐世保線経由の特急リレーかもめ号にて\n"
     "武雄温泉－長崎間は、西九州新幹線かもめ号にて\n"
     "距離は 773.7km  所要時間は約 3:47\n"
     "＝＝＝　乗換３回・最短距離パターン　＝＝＝\n"
     "乗換駅は姫路と新鳥栖と武雄温泉で　\n"
     "大阪－姫路間は、東海道本線・山陽本線経由の快速新快速号にて\n"
     "姫路－新鳥栖間は、山陽・九州新幹線みずほ・さくら号にて\n"
     "新鳥栖－武雄温泉間は、長崎本線・佐世保線経由の特急リレーかもめ号にて\n"
     "武雄温泉－長崎間は、西九州新幹線かもめ号にて\n"
     "距離は 766.1km  所要時間は約 4:22\n"
     "\n"},
    {"札幌", "鹿児島",
     "札幌－鹿児島間\n"
     "＝＝＝　乗換４回　＝＝＝\n"
     "乗換駅は新函館北斗と東京と新大阪と鹿児島中央で　\n"
     "札幌－新函館北斗間は、函館本線・室蘭本線経由の特急北斗号にて\n"
     "新函館北斗－東京間は、東北・北海道新幹線はやぶさ号にて\n"
     "東京－新大阪間は、東海道・山陽新幹線のぞみ・ひかり号にて\n"
     "新大阪－鹿児島中央間は、山陽・九州新幹線みずほ・さくら号にて\n"
     "鹿児島中央－鹿児島間は、日豊本線経由の特急きりしま号にて\n"
     "距離は2630.3km  所要時間は約14:24\n"
     "\n"},
};

// Every test gets its own tables: the built-in lists are filled in first, then the bundled sample
// is parsed into the same object.
class ChangesSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillBuiltinTables(tables_);
    parseRouteData(tables_, fileBytes(std::string(SENROK_SOURCE_DIR) + "/examples/SENROK.DAT"));
  }
  RailwayTables tables_;
};

TEST_F(ChangesSampleTest, TheFewestChangesAnswerWhereNothingIsFoundWithinTwo) {
  for (const Golden& g : kGolden) {
    // The number is the greatest count of changes searched; 6 leaves room for the four that the
    // last pair needs.
    Answer beyond = ask(tables_, g.from, g.to, Finder::indexed, {BeyondTwoChanges::Use::answer, 6});
    EXPECT_EQ(beyond.destination, g.answer);
    // As ever without it, and a hint on the screen alone with it.
    std::string notFound = std::string(g.from) + "－" + g.to + "間\n見つからない\n\n";
    EXPECT_EQ(ask(tables_, g.from, g.to).destination, notFound);
    Answer hint = ask(tables_, g.from, g.to, Finder::indexed, {BeyondTwoChanges::Use::hint, 4});
    EXPECT_EQ(hint.destination, notFound);
    // Just the start of the hint is matched, since the rest differs from pair to pair. A depth of
    // 4 is the least that gives all three pairs a hint.
    EXPECT_NE(hint.screen.find("<5>乗換"), std::string::npos) << hint.screen;
  }
  // Four changes are too many for a depth of three.
  EXPECT_EQ(ask(tables_, "札幌", "鹿児島", Finder::indexed, {BeyondTwoChanges::Use::answer, 3})
                .destination,
            "札幌－鹿児島間\n見つからない\n\n");
}

TEST_F(ChangesSampleTest, TheHintGivesTheFastestJourneysChangesAndTotals) {
  // The totals must be those of the first golden answer, 1719.7km and 10:32, though the hint is
  // worded differently.
  Answer hint = ask(tables_, "大阪", "札幌", Finder::indexed, {BeyondTwoChanges::Use::hint, 4});
  EXPECT_NE(
      hint.screen.find("見つからない          \n<bell>"
                       "<5>乗換３回なら：新大阪・東京・新函館北斗 ／ 1719.7km 約10:32\n<7>\n"),
      std::string::npos)
      << hint.screen;
}

}  // namespace
}  // namespace senrok
