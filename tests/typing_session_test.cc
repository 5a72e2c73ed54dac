// Typing at the prompts of a whole session: the editing keys, the history
// from one run to the next, Tab at the station prompts, and the help after
// a name that no station has. None of it reaches the printer or a file.
#include <gtest/gtest.h>

#include "support/console_session.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// The rows of a screen, one string.
std::string screenText(const ScreenShot& screen) {
  std::string all;
  for (const std::string& row : screen.rows) all += row + "\n";
  return all;
}

// The row that shows `text`, 0 when none does.
int rowShowing(const ScreenShot& screen, const std::string& text) {
  for (int r = 1; r <= kScreenRows; ++r) {
    if (screen.row(r).find(text) != std::string::npos) return r;
  }
  return 0;
}

// Mode 1 as it stood at the last line typed.
const ScreenShot& lastPrompt(const ConsoleSession& session) {
  return session.keyboard.screensAtLines().back();
}

TEST(TypingSessionTest, EditedNamesAreTheNamesSearched) {
  ConsoleSession session;
  // Ctrl-U drops "abc"; 京x都 loses its x by Left and Backspace; Ctrl-A and
  // Delete take the blank off the front, Ctrl-K the tail after the cursor.
  session.keyboard.press("1")
      .typeLine("abc\x15東京")
      .typeLine("京x都" + kKeyLeft + "\b")
      .typeLine(" 名古屋xyz" + kKeyLeft + kKeyLeft + kKeyLeft + "\x0B" + "\x01" + kKeyDelete)
      .typeLine("大阪")
      .typeLine("")
      .later()
      .press("q");
  session.run();
  EXPECT_TRUE(session.printed().starts_with("東京－京都間\n"));
  EXPECT_NE(session.printed().find("\n名古屋－大阪間\n"), std::string::npos);
  EXPECT_NE(rowShowing(lastPrompt(session), "駅１：名古屋" + std::string(29, ' ') + "駅２：大阪"),
            0);
}

TEST(TypingSessionTest, EarlierLinesComeBackInTheNextRunByKindOfPrompt) {
  ConsoleSession session;
  session.keyboard.press("f")
      .typeLine("kekka")
      .press("1")
      .typeLine("東京")
      .typeLine("京都")
      .typeLine("");
  session.keyboard.later().press("q");
  session.run();
  // The station prompts share one history; the file-name prompt has its own.
  session.keyboard.press("f").typeLine(kKeyUp);
  session.keyboard.press("1").typeLine(kKeyUp + kKeyUp).typeLine(kKeyUp + kKeyUp).typeLine("");
  session.keyboard.later().press("q");
  session.run();
  EXPECT_TRUE(session.fileText("kekka   .DAT").starts_with("東京－京都間\n"));
  EXPECT_EQ(session.history.lines[LineKind::station],
            (std::vector<std::string>{"東京", "京都", "東京", "京都"}));
  EXPECT_EQ(session.history.lines[LineKind::fileName], std::vector<std::string>{"kekka"});
}

TEST(TypingSessionTest, TabCompletesStationNamesInPlace) {
  ConsoleSession session;
  // 名 starts one name; 阪 starts none and is in 新大阪 and 大阪, the
  // second Tab showing the first of them; Tabs on nothing step through
  // every name in the order of the data.
  session.keyboard.press("1").typeLine("名\t").typeLine("阪\t\t").typeLine("\t\t").typeLine(
      "\t\t\t\t\t");
  session.keyboard.typeLine("");
  session.keyboard.later().press("q");
  session.run();
  std::string printed = session.printed();
  EXPECT_TRUE(printed.starts_with("名古屋－新大阪間\n")) << printed;
  EXPECT_NE(printed.find("\n東京－新大阪間\n"), std::string::npos) << printed;
  EXPECT_NE(rowShowing(lastPrompt(session), "駅１：東京" + std::string(31, ' ') + "駅２：新大阪"),
            0);
}

TEST(TypingSessionTest, ANameNoStationHasGetsAHelpLineOnTheScreenAlone) {
  ConsoleSession session;
  session.keyboard.press("f").typeLine("kekka").press("1");
  session.keyboard.typeLine("大坂").typeLine("東京").typeLine("東京").typeLine("札幌").typeLine("");
  session.keyboard.later().press("q");
  session.run();
  // What the file holds is the answer as ever.
  EXPECT_EQ(session.fileText("kekka   .DAT"),
            "大坂－東京間\n見つからない\n\n東京－札幌間\n見つからない\n\n");
  const ScreenShot& screen = lastPrompt(session);
  int typo = rowShowing(screen, "「大坂」という駅はありません");
  ASSERT_NE(typo, 0) << screenText(screen);
  // After the answer and its empty line; then the next prompt.
  EXPECT_EQ(screen.row(typo), "「大坂」という駅はありません　近い駅名：大阪、新大阪");
  EXPECT_EQ(screen.row(typo - 1), "");
  EXPECT_EQ(screen.row(typo - 2), "見つからない");
  EXPECT_TRUE(screen.row(typo + 1).starts_with("駅１：東京"));
  EXPECT_EQ(screen.row(typo + 5),
            "「札幌」という駅はありません（Tab キーで駅名を読みからも補えます）");
}

}  // namespace
}  // namespace senrok
