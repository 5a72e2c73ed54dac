/*
 * Plays scripted keyboard lines through the two-station mode on a small network, then checks both
 * the screen rows and the text that reached the output. A script has to end with an empty
 * departure or an escape, since those are what make the mode return.
 */
#include "shell/two_station_query.h"

#include <gtest/gtest.h>

#include "data/station_names.h"
#include "support/console_session.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// The members are built in order of declaration: the search and the station names both read the
// tables, so the tables must stay above them.
class TwoStationQueryTest : public ::testing::Test {
 protected:
  // Each call opens a new destination on the same session, so a second call in one test goes on
  // with the same screen and keyboard.
  void query() {
    auto destination = session.destinations.open(OutputName());
    Sink sink(session.screen, *destination);
    queryTwoStations(session.screen, session.keyboard, search, sink, session.buzzer, stations);
  }
  std::string printed() const { return session.printed(); }

  ConsoleSession session;
  std::unique_ptr<RailwayTables> tables = loadNetwork(kTwoLineNetwork);
  JourneySearch search{*tables};
  StationLookup stations{stationNamesOf(*tables)};
};

TEST_F(TwoStationQueryTest, BothPromptsStandOnOneRowWithTheArrivalFromColumn42) {
  session.keyboard.typeLine("東京").typeLine("京都").typeLine("");
  query();
  const MemoryScreen& screen = session.screen;
  // The departure prompt takes 6 columns and 東京 takes 4, so 31 blanks reach column 41 and the
  // arrival prompt starts at 42.
  EXPECT_EQ(screen.row(1), "駅１：東京" + std::string(41 - 10, ' ') + "駅２：京都");
  EXPECT_EQ(screen.row(2), "東京－京都間");
  EXPECT_EQ(screen.colourAt(2, 1), kGreen);
  // The next departure prompt follows the answer and its empty line.
  int prompt = screen.cursorRow() - 1;
  EXPECT_EQ(screen.row(prompt), "駅１：");
  EXPECT_EQ(screen.row(prompt - 1), "");
  EXPECT_TRUE(printed().starts_with("東京－京都間\n"));
}

TEST_F(TwoStationQueryTest, TheEscapeKeyAtEitherPromptGoesBackToTheMenu) {
  // At the arrival, after an answer: nothing more is searched.
  session.keyboard.typeLine("東京").typeLine("京都").typeLine("大阪").typeLine("東\x1b");
  query();
  EXPECT_EQ(session.keyboard.remaining(), 0u);
  // 大阪 was accepted as a departure, but the escape at the arrival returns before the search.
  EXPECT_EQ(printed().find("大阪－"), std::string::npos);
  // At the departure, with a name half typed.
  session.keyboard.typeLine("京\x1b");
  query();
  EXPECT_EQ(session.keyboard.remaining(), 0u);
}

TEST_F(TwoStationQueryTest, ADepartureTypedOnTheLastRowKeepsTheArrivalBesideIt) {
  session.screen.moveTo(25, 1);
  session.keyboard.typeLine("東京").typeLine("京都").typeLine("");
  query();
  const ScreenShot& shot = session.screen.shot();
  // Enter on the bottom row scrolls the screen, so the row holding both prompts is looked for
  // upwards from the bottom.
  int row = 25;
  while (row > 1 && shot.row(row).find("駅２：") == std::string::npos) --row;
  EXPECT_EQ(shot.row(row), "駅１：東京" + std::string(31, ' ') + "駅２：京都");
  EXPECT_EQ(shot.row(row + 1), "東京－京都間");
}

TEST_F(TwoStationQueryTest, AnEmptyDepartureEndsTheModeAtOnce) {
  session.keyboard.typeLine("");
  query();
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(session.screen.row(1), "駅１：");
  EXPECT_EQ(session.screen.cursorRow(), 2);
}

TEST_F(TwoStationQueryTest, ACommaOutsideQuotesIsRefusedAndThePromptComesAgain) {
  session.keyboard.typeLine("東京,京都")
      .typeLine("東京")
      .typeLine("京,都")
      .typeLine("京都")
      .typeLine("");
  query();
  const MemoryScreen& screen = session.screen;
  EXPECT_EQ(screen.row(1), "駅１：東京,京都");
  EXPECT_EQ(screen.row(2), "再入力してください");
  EXPECT_EQ(screen.row(3), "駅１：東京" + std::string(31, ' ') + "駅２：京,都");
  EXPECT_EQ(screen.row(4), "再入力してください");
  // Only the first arrival prompt is moved to column 42; after a refusal it is written again where
  // the cursor stands, at column 1.
  EXPECT_EQ(screen.row(5), "駅２：京都");
  EXPECT_EQ(screen.row(6), "東京－京都間");
}

TEST_F(TwoStationQueryTest, AsciiBlanksAroundANameGoButFullWidthBlanksStay) {
  session.keyboard.typeLine("  東京  ")
      .typeLine("京都")
      .typeLine("東京　")
      .typeLine("京都")
      .typeLine("");
  query();
  std::string out = printed();
  EXPECT_NE(out.find("東京－京都間\n＝＝＝　乗換なし"), std::string::npos);
  // The full-width blank stays part of the name, which then equals no station.
  EXPECT_NE(out.find("東京　－京都間\n見つからない"), std::string::npos);
}

TEST_F(TwoStationQueryTest, TheWaitNoticeIsCoveredByTheNotFoundAnswer) {
  session.keyboard.typeLine("東京").typeLine("どこにもない駅").typeLine("");
  query();
  const ScreenShot& shot = session.screen.shot();
  EXPECT_EQ(shot.row(2), "東京－どこにもない駅間");
  EXPECT_EQ(shot.row(3), "見つからない");
  for (int r = 1; r <= kScreenRows; ++r) {
    EXPECT_EQ(shot.row(r).find("しばらく"), std::string::npos) << "row " << r;
  }
  // The help about the unknown station goes to the screen alone, so the printed text ends with the
  // answer and its empty line.
  EXPECT_EQ(printed(), "東京－どこにもない駅間\n見つからない\n\n");
}

}  // namespace
}  // namespace senrok
