#include "search/journey_search.h"

#include <gtest/gtest.h>

#include "support/answer.h"
#include "support/network.h"
#include "support/recording_sink.h"

namespace senrok {
namespace {

TEST(JourneySearchTest, ThroughTrainOnBothSides) {
  auto t = loadNetwork(kTwoLineNetwork);
  Answer a = ask(*t, "東京", "新大阪");
  EXPECT_EQ(a.destination,
            "東京－新大阪間\n"
            "＝＝＝　乗換なし　＝＝＝\n"
            "東海道新幹線ひかり号にて\n"
            "距離は 552.6km  所要時間は約 3: 8\n"
            "\n");
  EXPECT_EQ(a.screen,
            "<4>東京－新大阪間\n<bell><7>"
            "<6>＝＝＝　乗換なし　＝＝＝\n<7>"
            "東海道新幹線ひかり号にて\n"
            "<3>距離は 552.6km  所要時間は約 3: 8\n<7>"
            "\n");
  EXPECT_EQ(a.bytes.substr(a.bytes.size() - 4), "\r\n\r\n");
}

TEST(JourneySearchTest, EqualNamesAreRefusedOnTheScreenOnly) {
  auto t = loadNetwork(kTwoLineNetwork);
  Answer a = ask(*t, "東京", "東京");
  EXPECT_EQ(a.screen, "発駅と着駅が同じでは意味がない\n<bell>\n");
  EXPECT_EQ(a.destination, "");
}

TEST(JourneySearchTest, NothingFoundCoversTheWaitingNotice) {
  auto t = loadNetwork(kTwoLineNetwork);
  Answer a = ask(*t, "東京", "品川");
  EXPECT_EQ(a.screen,
            "<4>東京－品川間\n<bell><7>"
            "しばらくお待ちください<up>\n"
            "見つからない          \n<bell>"
            "\n");
  EXPECT_EQ(a.destination, "東京－品川間\n見つからない\n\n");
  EXPECT_EQ(a.tones, 0);
}

// A to Z by way of X or Y: via X is faster, via Y shorter.
const char kTwoWays[] =
    "一号線\n甲\n5\n1\nA,,0\nX,,10\nY,,20\nE\n60\n"
    "二号線\n乙\n2\n1\nX,,0\nZ,,30\nE\n600\n"
    "三号線\n丙\n5\n1\nY,,0\nZ,,5\nE\n60\n"
    "EOF\n";

TEST(JourneySearchTest, OneChangeFastestAndShortestPatterns) {
  auto t = loadNetwork(kTwoWays);
  Answer a = ask(*t, "A", "Z");
  EXPECT_EQ(a.destination,
            "A－Z間\n"
            "＝＝＝　乗換１回・最短時間パターン　＝＝＝\n"
            "乗換駅はXで　\n"
            "A－X間は、一号線経由の普通甲号にて\n"
            "X－Z間は、二号線経由の特急乙号にて\n"
            "距離は  40.0km  所要時間は約 0:19\n"
            "＝＝＝　乗換１回・最短距離パターン　＝＝＝\n"
            "乗換駅はYで　\n"
            "A－Y間は、一号線経由の普通甲号にて\n"
            "Y－Z間は、三号線経由の普通丙号にて\n"
            "距離は  25.0km  所要時間は約 0:31\n"
            "\n");
  EXPECT_EQ(a.screen,
            "<4>A－Z間\n<bell><7>"
            "<6>＝＝＝　乗換１回・最短時間パターン　＝＝＝\n<7>"
            "乗換駅はXで　\n"
            "A－X間は、一号線経由の普通甲号にて\n"
            "X－Z間は、二号線経由の特急乙号にて\n"
            "<3>距離は  40.0km  所要時間は約 0:19\n<7>"
            "<6>＝＝＝　乗換１回・最短距離パターン　＝＝＝\n<7>"
            "乗換駅はYで　\n"
            "A－Y間は、一号線経由の普通甲号にて\n"
            "Y－Z間は、三号線経由の普通丙号にて\n"
            "<3>距離は  25.0km  所要時間は約 0:31\n<7>"
            "\n");
}

TEST(JourneySearchTest, TheAnswerDescribesWhatWasReported) {
  auto t = loadNetwork(kTwoWays);
  RecordingScreen screen;
  RecordingDestination destination;
  CountingBuzzer buzzer;
  Sink sink(screen, destination);
  JourneySearch search(*t);

  const QueryAnswer& a = search.searchJourney("A", "Z", sink, buzzer);
  ASSERT_EQ(a.journeys.size(), 2u);
  const ReportedJourney& fastest = a.journeys[0];
  EXPECT_EQ(fastest.kind, JourneyKind::oneChange);
  EXPECT_EQ(fastest.pattern, Pattern::fastest);
  ASSERT_EQ(fastest.journey.legCount, 2);
  EXPECT_EQ(fastest.journey.leg(1).line, LineId{1});
  EXPECT_EQ(fastest.journey.leg(1).board, Position{1});
  EXPECT_EQ(fastest.journey.leg(1).alight, Position{2});  // X
  EXPECT_EQ(fastest.journey.leg(2).line, LineId{2});
  EXPECT_EQ(fastest.journey.leg(2).board, Position{1});
  EXPECT_EQ(fastest.journey.leg(2).alight, Position{2});  // Z
  EXPECT_FLOAT_EQ(fastest.journey.km, 40.0f);
  EXPECT_EQ(a.journeys[1].pattern, Pattern::shortest);
  EXPECT_FLOAT_EQ(a.journeys[1].journey.km, 25.0f);

  EXPECT_EQ(search.searchJourney("A", "X", sink, buzzer).journeys.at(0).kind, JourneyKind::through);
  EXPECT_FALSE(search.searchJourney("A", "nowhere", sink, buzzer).found());
  EXPECT_TRUE(search.searchJourney("A", "A", sink, buzzer).sameStations);
}

// Counts the lines of `text` that equal `line`.
int countLines(const std::string& text, const std::string& line) {
  int n = 0;
  size_t pos = 0;
  while ((pos = text.find(line + "\n", pos)) != std::string::npos) {
    if (pos == 0 || text[pos - 1] == '\n') ++n;
    pos += line.size();
  }
  return n;
}

TEST(JourneySearchTest, OneJourneyBestInBothRespectsHasOneBlock) {
  // The change allowance: 0.5 h + 0.1 h + 0.5 h.
  auto t = loadNetwork("一\nT\n5\n1\nA,,0\nX,,30\nE\n60\n二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\nEOF\n");
  Answer a = ask(*t, "A", "Z");
  EXPECT_EQ(countLines(a.destination, "＝＝＝　乗換１回　＝＝＝"), 1);
  EXPECT_EQ(countLines(a.destination, "距離は  60.0km  所要時間は約 1: 6"), 1);
  EXPECT_EQ(a.destination.find("パターン"), std::string::npos);
}

TEST(JourneySearchTest, ChangeJourneysMustBeatTheThroughTrains) {
  // Through: 50 km in 0.5 h. Via X: 60 km in 1.1 h, neither faster nor
  // shorter; nothing more is printed and no two-change search runs.
  const char* equal =
      "直通\nT\n5\n1\nA,,0\nZ,,50\nE\n100\n"
      "一\nT\n5\n1\nA,,0\nX,,30\nE\n60\n二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\nEOF\n";
  Answer a = ask(*loadNetwork(equal), "A", "Z");
  EXPECT_EQ(countLines(a.destination, "＝＝＝　乗換なし　＝＝＝"), 1);
  EXPECT_EQ(a.destination.find("乗換１回"), std::string::npos);
  EXPECT_EQ(a.destination.find("見つからない"), std::string::npos);
  EXPECT_EQ(a.screen.find("しばらく"), std::string::npos);

  // Via X 60 km against 60.01 km through: not shorter by more than 0.01 km.
  // Against 60.02 km it is (both in single precision).
  auto tolerance = [](const char* throughKm) {
    std::string net =
        std::string("直通\nT\n5\n1\nA,,0\nZ,,") + throughKm +
        "\nE\n1\n一\nT\n5\n1\nA,,0\nX,,30\nE\n60\n二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\nEOF\n";
    return ask(*loadNetwork(net), "A", "Z").destination;
  };
  std::string within = tolerance("60.01");
  EXPECT_EQ(within.find("最短距離"), std::string::npos);
  EXPECT_EQ(countLines(within, "＝＝＝　乗換１回・最短時間パターン　＝＝＝"), 1);
  EXPECT_EQ(countLines(tolerance("60.02"), "＝＝＝　乗換１回　＝＝＝"), 1);

  // Only shorter (the through train is faster): only the distance block.
  const char* shorter =
      "直通\nT\n2\n1\nA,,0\nZ,,70\nE\n700\n"
      "一\nT\n5\n1\nA,,0\nX,,30\nE\n60\n二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\nEOF\n";
  Answer s = ask(*loadNetwork(shorter), "A", "Z");
  EXPECT_EQ(countLines(s.destination, "＝＝＝　乗換１回・最短距離パターン　＝＝＝"), 1);
  EXPECT_EQ(s.destination.find("最短時間"), std::string::npos);
}

TEST(JourneySearchTest, TiesGoToTheEarliestCandidate) {
  // Via X and via Y: the same time and distance; the first row wins both.
  const char* same =
      "一\nT\n5\n1\nA,,0\nX,,30\nY,,30\nE\n60\n"
      "二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\n"
      "三\nT\n5\n1\nY,,0\nZ,,30\nE\n60\nEOF\n";
  Answer a = ask(*loadNetwork(same), "A", "Z");
  EXPECT_EQ(countLines(a.destination, "＝＝＝　乗換１回　＝＝＝"), 1);
  EXPECT_EQ(countLines(a.destination, "乗換駅はXで　"), 1);
  EXPECT_EQ(a.destination.find("乗換駅はYで"), std::string::npos);

  // Via Y is faster and 0.005 km shorter: it is the fastest, but within
  // 0.01 km it does not displace via X as the shortest.
  const char* close =
      "一\nT\n5\n1\nA,,0\nX,,30\nY,,30\nE\n60\n"
      "二\nT\n5\n1\nX,,0\nZ,,30\nE\n60\n"
      "三\nT\n5\n1\nY,,0.005\nZ,,30\nE\n120\nEOF\n";
  Answer b = ask(*loadNetwork(close), "A", "Z");
  size_t time = b.destination.find("＝＝＝　乗換１回・最短時間パターン　＝＝＝\n乗換駅はYで　");
  size_t distance = b.destination.find("＝＝＝　乗換１回・最短距離パターン　＝＝＝\n乗換駅はXで　");
  EXPECT_NE(time, std::string::npos) << b.destination;
  EXPECT_NE(distance, std::string::npos);
  EXPECT_LT(time, distance);
}

TEST(JourneySearchTest, OnlyTheFirstFiftyCandidatesCompete) {
  // Via S1..S29 on line 二: 1000 km each. Via Sn on line 三: 600 - 10n km,
  // so the best would be via S29 (row 58), but the rows end at 50 (S21).
  std::string first = "一\nT\n5\n1\nA,,0\n";
  std::string second = "二\nT\n5\n1\n";
  std::string third = "三\nT\n5\n1\n";
  for (int n = 1; n <= 29; ++n) {
    std::string s = "S" + std::to_string(n);
    first += s + ",," + std::to_string(10 * n) + "\n";
    second += s + ",," + std::to_string(10 * n) + "\n";
    third += s + ",," + std::to_string(20 * n) + "\n";
  }
  std::string net =
      first + "E\n60\n" + second + "Z,,1010\nE\n60\n" + third + "Z,,600\nE\n60\nEOF\n";
  Answer a = ask(*loadNetwork(net), "A", "Z");
  EXPECT_EQ(countLines(a.destination, "乗換駅はS21で　"), 1) << a.destination;
  EXPECT_EQ(countLines(a.destination, "距離は 390.0km  所要時間は約 6:36"), 1);
}

// A-P on line 一, P-Q on 二, Q-Z on 三: only two changes join A and Z.
const char kThreeLegs[] =
    "一\nT\n5\n1\nA,,0\nP,,10\nE\n60\n"
    "二\nU\n5\n1\nP,,0\nQ,,30\nE\n60\n"
    "三\nV\n5\n1\nQ,,0\nZ,,20\nE\n60\nEOF\n";

TEST(JourneySearchTest, TwoChangesWhenNothingSimplerExists) {
  Answer a = ask(*loadNetwork(kThreeLegs), "A", "Z");
  EXPECT_EQ(a.destination,
            "A－Z間\n"
            "＝＝＝　乗換２回　＝＝＝\n"
            "乗換駅はPとQで　\n"
            "A－P間は、一経由の普通T号にて\n"
            "P－Q間は、二経由の普通U号にて\n"
            "Q－Z間は、三経由の普通V号にて\n"
            "距離は  60.0km  所要時間は約 1: 0\n"  // no change allowance
            "\n");
  EXPECT_EQ(a.screen.substr(0, a.screen.find("<6>")),
            "<4>A－Z間\n<bell><7>しばらくお待ちください<up>\n");
  EXPECT_EQ(a.tones, 1);
}

TEST(JourneySearchTest, TwoChangeEnumerationOrderAndItsCap) {
  // Middle lines are tried in line order, first change positions before
  // second; the first of equal times is reported, one tone per candidate.
  const char* net =
      "一\nT\n5\n1\nA,,0\nP,,10\nR,,10\nE\n60\n"
      "二\nU\n5\n1\nP,,0\nQ,,30\nE\n60\n"
      "三\nV\n5\n1\nQ,,0\nZ,,20\nE\n60\n"
      "四\nW\n5\n1\nR,,0\nQ,,30\nP,,60\nE\n60\nEOF\n";
  Answer a = ask(*loadNetwork(net), "A", "Z");
  // P-二-Q, P-四-Q, R-四-Q: the first two tie in time, the second is longer.
  EXPECT_EQ(a.tones, 3);
  EXPECT_EQ(countLines(a.destination, "P－Q間は、二経由の普通U号にて"), 1);
  EXPECT_EQ(countLines(a.destination, "＝＝＝　乗換２回　＝＝＝"), 1);
}

TEST(JourneySearchTest, EveryThroughLineIsReportedInLineOrder) {
  const char* net =
      "遅線\nT\n5\n1\nA,,0\nZ,,10\nE\n10\n"
      "速線\nU\n2\n1\nZ,,0\nB,,5\nA,,20\nE\n100\nEOF\n";
  Answer a = ask(*loadNetwork(net), "A", "Z");
  EXPECT_EQ(a.destination,
            "A－Z間\n"
            "＝＝＝　乗換なし　＝＝＝\n遅線経由の普通T号にて\n距離は  10.0km  所要時間は約 1: 0\n"
            "＝＝＝　乗換なし　＝＝＝\n速線経由の特急U号にて\n距離は  20.0km  所要時間は約 0:12\n"
            "\n");
}

TEST(JourneySearchTest, TwoChangesStopAtFiftyCandidates) {
  // 8 change stations on each side, all on one middle line: 64 journeys.
  std::string first = "一\nT\n5\n1\nA,,0\n", third = "三\nT\n5\n1\n", middle = "二\nT\n5\n1\n";
  for (int n = 1; n <= 8; ++n) {
    first += "X" + std::to_string(n) + ",," + std::to_string(n) + "\n";
    third += "Y" + std::to_string(n) + ",," + std::to_string(n) + "\n";
    middle += "X" + std::to_string(n) + ",," + std::to_string(n) + "\n";
  }
  for (int n = 1; n <= 8; ++n)
    middle += "Y" + std::to_string(n) + ",," + std::to_string(10 + n) + "\n";
  std::string net = first + "E\n60\n" + middle + "E\n60\n" + third + "Z,,20\nE\n60\nEOF\n";
  Answer a = ask(*loadNetwork(net), "A", "Z");
  EXPECT_EQ(a.tones, 50);
  EXPECT_EQ(a.tones, ask(*loadNetwork(net), "A", "Z", Finder::literal).tones);
}

// A to Z with three changes two ways: by B, C and D fast and long, by P, Q
// and R slow and short; by K2 to K5 faster still, but with four changes.
// From W beside R to K3 the fewest changes are four.
const char kThreeChanges[] =
    "一号線\n甲\n2\n1\nA,,0\nB,,40\nE\n600\n"
    "二号線\n甲\n2\n1\nB,,0\nC,,40\nE\n600\n"
    "三号線\n甲\n2\n1\nC,,0\nD,,40\nE\n600\n"
    "四号線\n甲\n2\n1\nD,,0\nZ,,40\nE\n600\n"
    "五号線\n乙\n5\n1\nA,,0\nP,,5\nE\n60\n"
    "六号線\n乙\n5\n1\nP,,0\nQ,,5\nE\n60\n"
    "七号線\n乙\n5\n1\nQ,,0\nR,,5\nE\n60\n"
    "八号線\n乙\n5\n1\nR,,0\nZ,,5\nE\n60\n"
    "九号線\n丙\n1\n1\nA,,0\nK1,,1\nK2,,2\nE\n9000\n"
    "十号線\n丙\n1\n1\nK2,,0\nK3,,1\nE\n9000\n"
    "十一号線\n丙\n1\n1\nK3,,0\nK4,,1\nE\n9000\n"
    "十二号線\n丙\n1\n1\nK4,,0\nK5,,1\nE\n9000\n"
    "十三号線\n丙\n1\n1\nK5,,0\nZ,,1\nE\n9000\n"
    "十四号線\n丁\n5\n1\nR,,0\nW,,1\nE\n60\n"
    "EOF\n";

constexpr BeyondTwoChanges kAnswerUpTo6{BeyondTwoChanges::Use::answer, 6};
constexpr BeyondTwoChanges kHintUpTo4{BeyondTwoChanges::Use::hint, 4};

TEST(JourneySearchTest, BeyondTwoChangesTheFewestChangesAnswer) {
  auto t = loadNetwork(kThreeChanges);
  const std::string fastestHeading = "＝＝＝　乗換３回・最短時間パターン　＝＝＝\n";
  const std::string fastest =
      "乗換駅はBとCとDで　\n"
      "A－B間は、一号線経由の特急甲号にて\n"
      "B－C間は、二号線経由の特急甲号にて\n"
      "C－D間は、三号線経由の特急甲号にて\n"
      "D－Z間は、四号線経由の特急甲号にて\n";
  const std::string fastestTotals = "距離は 160.0km  所要時間は約 0:16\n";
  const std::string shortestHeading = "＝＝＝　乗換３回・最短距離パターン　＝＝＝\n";
  const std::string shortest =
      "乗換駅はPとQとRで　\n"
      "A－P間は、五号線経由の普通乙号にて\n"
      "P－Q間は、六号線経由の普通乙号にて\n"
      "Q－R間は、七号線経由の普通乙号にて\n"
      "R－Z間は、八号線経由の普通乙号にて\n";
  const std::string shortestTotals = "距離は  20.0km  所要時間は約 0:20\n";
  Answer a = ask(*t, "A", "Z", Finder::indexed, kAnswerUpTo6);
  EXPECT_EQ(a.destination, "A－Z間\n" + fastestHeading + fastest + fastestTotals + shortestHeading +
                               shortest + shortestTotals + "\n");
  // Each heading in yellow over the waiting notice, the totals in magenta.
  EXPECT_EQ(a.screen, "<4>A－Z間\n<bell><7>しばらくお待ちください<up>\n<6>" + fastestHeading +
                          "<7>" + fastest + "<3>" + fastestTotals + "<7><6>" + shortestHeading +
                          "<7>" + shortest + "<3>" + shortestTotals + "<7>\n");
  // As ever without it, and when three changes are not allowed.
  EXPECT_EQ(ask(*t, "A", "Z").destination, "A－Z間\n見つからない\n\n");
  EXPECT_EQ(ask(*t, "A", "Z", Finder::indexed, {BeyondTwoChanges::Use::answer, 2}).destination,
            "A－Z間\n見つからない\n\n");
  EXPECT_NE(ask(*t, "W", "K3", Finder::indexed, kAnswerUpTo6).destination.find("乗換４回　"),
            std::string::npos);
  EXPECT_EQ(ask(*t, "W", "K3", Finder::indexed, {BeyondTwoChanges::Use::answer, 3}).destination,
            "W－K3間\n見つからない\n\n");
}

TEST(JourneySearchTest, BeyondTwoChangesTheAnswerDescribesThem) {
  auto t = loadNetwork(kThreeChanges);
  RecordingScreen screen;
  RecordingDestination destination;
  CountingBuzzer buzzer;
  Sink sink(screen, destination);
  JourneySearch search(*t, kAnswerUpTo6);
  const QueryAnswer& a = search.searchJourney("A", "Z", sink, buzzer);
  ASSERT_EQ(a.journeys.size(), 2u);
  EXPECT_EQ(a.journeys[0].kind, JourneyKind::moreChanges);
  EXPECT_EQ(a.journeys[0].pattern, Pattern::fastest);
  EXPECT_EQ(a.journeys[0].journey.legCount, 4);
  EXPECT_EQ(a.journeys[1].pattern, Pattern::shortest);
  EXPECT_EQ(a.journeys[1].journey.leg(4).line, LineId{8});
  EXPECT_EQ(buzzer.tones, 0);
}

TEST(JourneySearchTest, BeyondTwoChangesAHintOnTheScreenAlone) {
  auto t = loadNetwork(kThreeChanges);
  Answer a = ask(*t, "A", "Z", Finder::indexed, kHintUpTo4);
  EXPECT_EQ(a.destination, "A－Z間\n見つからない\n\n");
  EXPECT_EQ(a.screen,
            "<4>A－Z間\n<bell><7>"
            "しばらくお待ちください<up>\n"
            "見つからない          \n<bell>"
            "<5>乗換３回なら：B・C・D ／ 160.0km 約 0:16\n<7>"
            "\n");
  // Nothing beyond the depth, and nothing to say where there is nothing.
  EXPECT_EQ(
      ask(*t, "W", "K3", Finder::indexed, {BeyondTwoChanges::Use::hint, 3}).screen.find("なら："),
      std::string::npos);
  EXPECT_EQ(ask(*t, "A", "nowhere", Finder::indexed, kHintUpTo4).screen.find("なら："),
            std::string::npos);
}

// The indexed search and the exhaustive scans agree on every fixture.
TEST(JourneySearchTest, IndexedAndLiteralFindersAgree) {
  const char* nets[] = {kTwoWays, kThreeLegs, kTwoLineNetwork};
  const char* names[] = {"A",    "X",    "Y",    "Z",      "P",      "Q",
                         "東京", "京都", "大阪", "新大阪", "名古屋", "B"};
  for (const char* net : nets) {
    auto t = loadNetwork(net);
    for (const char* from : names) {
      for (const char* to : names) {
        Answer fast = ask(*t, from, to);
        Answer literal = ask(*t, from, to, Finder::literal);
        EXPECT_EQ(fast.screen, literal.screen) << from << " " << to;
        EXPECT_EQ(fast.bytes, literal.bytes) << from << " " << to;
        EXPECT_EQ(fast.tones, literal.tones);
      }
    }
  }
}

}  // namespace
}  // namespace senrok
