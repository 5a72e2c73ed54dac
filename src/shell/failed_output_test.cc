// A menu cycle whose destination cannot be written ends in the menu-cycle
// report, never as a cycle that went well.
#include <gtest/gtest.h>

#include "common/error.h"
#include "common/sjis.h"
#include "support/console_session.h"

namespace senrok {
namespace {

TEST(FailedOutputTest, AWriteOrCloseThatFailsIsReportedAndThePrinterTakesOver) {
  struct Case {
    const char* what;
    bool atClose;
    void (*mode)(ScriptedKeyboard&);
    ErrorNumber failure = kDiskFull;
  };
  const Case cases[] = {
      {"the listing, at its first write", false, [](ScriptedKeyboard& k) { k.press("3"); }},
      {"the sweep, at its first write", false, [](ScriptedKeyboard& k) { k.press("2"); }},
      {"a query, at its first write", false,
       [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都"); }},
      {"a query, at the close", true,
       [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都").typeLine(""); }},
      {"the listing, at the close", true, [](ScriptedKeyboard& k) { k.press("3"); }},
      {"the listing, out of storage", false, [](ScriptedKeyboard& k) { k.press("3"); },
       kOutOfStringSpace},
      {"a query, out of storage", false,
       [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都"); }, kOutOfStringSpace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSession session;
    const Text name = "full    .DAT";
    if (c.atClose) {
      session.destinations.failClose(name);
    } else {
      session.destinations.failWrites(name, c.failure);
    }
    session.keyboard.press("f").typeLine("full");
    c.mode(session.keyboard);
    session.keyboard.later().press("q");
    ProgramEnd end = session.run();
    EXPECT_EQ(end.errorNumber, 0);
    ASSERT_EQ(session.timer.pauses(), (std::vector<int>{2}));
    EXPECT_EQ(session.timer.screensAtPauses()[0].row(session.timer.screensAtPauses()[0].cursorRow - 2),
              "ファイル名が適切ではありません。");
    // No Hit any key: the menu follows the report, with the printer again.
    const ScreenShot& menu = session.keyboard.screensAtWaits().back();
    EXPECT_NE(menu.row(21).find("プリンタの電源"), std::string::npos);
    for (const ScreenShot& shot : session.keyboard.screensAtWaits()) {
      for (const std::string& row : shot.rows) EXPECT_EQ(row.find("Hit any key"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace senrok
