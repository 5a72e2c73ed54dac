// A menu cycle whose destination cannot be written ends in the menu-cycle
// report, never as a cycle that went well.
#include <gtest/gtest.h>

#include "base/error.h"
#include "text/sjis.h"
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

// Where `text` is on a screen: its row, or 0.
int rowOf(const ScreenShot& shot, const std::string& text) {
  for (int r = 1; r <= kScreenRows; ++r) {
    if (shot.row(r).find(text) != std::string::npos) return r;
  }
  return 0;
}

TEST(FailedOutputTest, AFailedPrintJobIsToldAfterTheWholeCycleWithWhatTheSpoolerSaid) {
  struct Case {
    const char* what;
    void (*mode)(ScriptedKeyboard&);
    bool hitAnyKey;
    std::string reason, shown;
  };
  const std::string refused = "lp: Destination \"office\" is not accepting jobs.";
  const std::string longReason = "lp: " + std::string(100, 'x');
  const Case cases[] = {
      {"the listing", [](ScriptedKeyboard& k) { k.press("3"); }, true, refused, refused},
      {"the sweep", [](ScriptedKeyboard& k) { k.press("2"); }, true, refused, refused},
      {"a query", [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都").typeLine(""); },
       false, "lp: Error - No default destination.", "lp: Error - No default destination."},
      {"a reason longer than a row", [](ScriptedKeyboard& k) { k.press("3"); }, true, longReason,
       longReason.substr(0, 79)},
  };
  auto play = [](const Case& c, ConsoleSession& session) {
    c.mode(session.keyboard);
    if (c.hitAnyKey) session.keyboard.later().press("x");
    session.keyboard.later().press("q");
    EXPECT_EQ(session.run().errorNumber, kNoError);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSession printing;
    play(c, printing);
    ConsoleSession session;
    session.destinations.failPrintJobs(c.reason);
    play(c, session);
    // The mode ran to its end: the printer took every line.
    EXPECT_EQ(session.printed(), printing.printed());
    EXPECT_EQ(printing.timer.pauses(), std::vector<int>{});
    ASSERT_EQ(session.timer.pauses(), (std::vector<int>{2}));
    EXPECT_EQ(session.screen.beeps(), printing.screen.beeps() + 1);
    const ScreenShot& report = session.timer.screensAtPauses()[0];
    int told = rowOf(report, "プリンタに印刷できませんでした。");
    ASSERT_GT(told, 0);
    EXPECT_EQ(report.row(told + 1), c.shown);
    EXPECT_EQ(report.cursorRow, told + 3);  // the reason, then an empty line
    EXPECT_EQ(rowOf(report, "ファイル名が適切ではありません。"), 0);
    int hit = rowOf(report, "Hit any key");
    if (c.hitAnyKey) {
      EXPECT_EQ(hit, told - 1) << "Hit any key comes first, the report on the rows below";
    } else {
      EXPECT_EQ(hit, 0);
    }
    const ScreenShot& menu = session.keyboard.screensAtWaits().back();
    EXPECT_NE(menu.row(21).find("プリンタの電源"), std::string::npos);
  }
}

}  // namespace
}  // namespace senrok
