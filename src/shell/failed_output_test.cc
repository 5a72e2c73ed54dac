// A menu cycle whose destination cannot be written ends in the menu-cycle
// report, never as a cycle that went well; a print job that fails is told
// on the menu without holding it.
#include <gtest/gtest.h>

#include "base/error.h"
#include "support/console_session.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Plays one cycle per case with a result file that fails either at a write or at its close, and
// expects the same outcome each time: one report, then the menu with the printer as destination.
// The cases cover the three modes because each writes its output in its own way.
TEST(FailedOutputTest, AWriteOrCloseThatFailsIsReportedAndThePrinterTakesOver) {
  struct Case {
    const char* what;
    bool atClose;
    void (*mode)(ScriptedKeyboard&);
    // Stays at disk full for the cases that leave it out. The last two set kOutOfStringSpace, so
    // that running out of storage is seen to end in the same report.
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
       [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都"); },
       kOutOfStringSpace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSession session;
    // Must equal the name the menu builds from the typed "full": four letters, four blanks up to
    // eight bytes, then ".DAT".
    const Text name = "full    .DAT";
    // With failClose the mode runs to its end, and the error first arises when the cycle closes
    // the destination.
    if (c.atClose) {
      session.destinations.failClose(name);
    } else {
      session.destinations.failWrites(name, c.failure);
    }
    session.keyboard.press("f").typeLine("full");
    c.mode(session.keyboard);
    // This q is for the menu that follows the report; without it the loop would have no key that
    // ends it.
    session.keyboard.later().press("q");
    ProgramEnd end = session.run();
    // The main loop catches the error, so none reaches the handlers in runProgram that would set a
    // number.
    EXPECT_EQ(end.errorNumber, 0);
    ASSERT_EQ(session.timer.pauses(), (std::vector<int>{2}));
    // The report writes its message and then an empty line, which leaves the cursor two rows below
    // the message.
    EXPECT_EQ(
        session.timer.screensAtPauses()[0].row(session.timer.screensAtPauses()[0].cursorRow - 2),
        "ファイル名が適切ではありません。");
    // No Hit any key: the menu follows the report, with the printer again.
    const ScreenShot& menu = session.keyboard.screensAtWaits().back();
    EXPECT_NE(menu.row(21).find("プリンタの電源"), std::string::npos);
    // The exception leaves the cycle before its last step, the one that writes the prompt, so no
    // wait of the whole run may show it.
    for (const ScreenShot& shot : session.keyboard.screensAtWaits()) {
      for (const std::string& row : shot.rows)
        EXPECT_EQ(row.find("Hit any key"), std::string::npos);
    }
  }
}

// Plays each case twice with the same keys, first with a printer that works and then with jobs
// that fail. The first run is the measure: printed text, beeps and cursor may differ from it by
// the notice alone.
TEST(FailedOutputTest, AFailedPrintJobIsToldOnTheMenuWithWhatTheSpoolerSaid) {
  struct Case {
    const char* what;
    void (*mode)(ScriptedKeyboard&);
    // True for the modes that end with "Hit any key", which need one more key; a query goes
    // straight back to the menu.
    bool hitAnyKey;
    std::string reason, shown;
  };
  const std::string refused = "lp: Destination \"office\" is not accepting jobs.";
  // 104 characters, more than the notice row takes. The notice starts in column 17 and has 63
  // cells, so the first 63 characters are expected.
  const std::string longReason = "lp: " + std::string(100, 'x');
  const Case cases[] = {
      {"the listing", [](ScriptedKeyboard& k) { k.press("3"); }, true, refused, refused},
      {"the sweep", [](ScriptedKeyboard& k) { k.press("2"); }, true, refused, refused},
      {"a query",
       [](ScriptedKeyboard& k) { k.press("1").typeLine("東京").typeLine("京都").typeLine(""); },
       false, refused, refused},
      {"a reason longer than the row", [](ScriptedKeyboard& k) { k.press("3"); }, true, longReason,
       longReason.substr(0, 63)},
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
    // The mode ran to its end: the printer took every line; nothing waits.
    EXPECT_EQ(session.printed(), printing.printed());
    EXPECT_EQ(session.timer.pauses(), std::vector<int>{});
    // The mode may beep by itself, so the failed job is measured as one beep more than in the run
    // that printed.
    EXPECT_EQ(session.screen.beeps(), printing.screen.beeps() + 1);
    // On the menu after the cycle, in the printer notice's colour, the
    // cursor back at the menu's question.
    const ScreenShot& menu = session.keyboard.screensAtWaits().back();
    EXPECT_EQ(textFrom(menu.row(18), 17), "プリンタに印刷できませんでした。");
    EXPECT_EQ(textFrom(menu.row(19), 17), c.shown);
    EXPECT_NE(menu.row(21).find("プリンタの電源"), std::string::npos);
    const ScreenShot& before = printing.keyboard.screensAtWaits().back();
    // The notice is written on other rows, so the cursor has to be put back to where the menu left
    // it.
    EXPECT_EQ(menu.cursorRow, before.cursorRow);
    EXPECT_EQ(menu.cursorColumn, before.cursorColumn);
    EXPECT_EQ(menu.colour, kWhite);
  }
}

// Two cycles of the listing, each with an x for its "Hit any key". The waits are therefore menu,
// prompt, menu, prompt, menu, and the notice belongs to the third of them alone.
TEST(FailedOutputTest, NoPrinterSetUpIsToldOnceInARunAndNothingWaits) {
  ConsoleSession session;
  session.destinations.findNoPrinter();
  session.keyboard.press("3")
      .later()
      .press("x")
      .later()
      .press("3")
      .later()
      .press("x")
      .later()
      .press("q");
  EXPECT_EQ(session.run().errorNumber, kNoError);
  EXPECT_EQ(session.timer.pauses(), std::vector<int>{});
  EXPECT_EQ(session.screen.beeps(), 0);
  const std::string notice = "プリンタが設定されていないため、印字されませんでした";
  int told = 0;
  const std::vector<ScreenShot>& waits = session.keyboard.screensAtWaits();
  for (size_t i = 0; i < waits.size(); ++i) {
    if (textFrom(waits[i].row(17), 17) == notice) ++told;
  }
  EXPECT_EQ(told, 1);
  // Stops the test here if there are fewer waits, as waits[2] below would otherwise read past the
  // end.
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(textFrom(waits[2].row(17), 17), notice) << "on the menu after the first cycle";
}

}  // namespace
}  // namespace senrok
