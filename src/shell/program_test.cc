/*
 * Tests whole runs of the program on a console session that scripts the keys and records screen,
 * printer, files, pauses and tones. The keys are laid down first, then run() plays them from
 * start-up to the end, and the checks look at what was recorded. Keys the program waited for and
 * the screens at those waits are kept in the same order, so one index serves both. Typed lines are
 * not among them.
 */
#include "shell/program.h"

#include <gtest/gtest.h>

#include "support/console_session.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

const std::string kHitAnyKey = "Hit any key";

// Goes on one character after each find, so overlapping matches count too.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A destination is opened only within a menu cycle, and quitting at once never enters one.
TEST(ProgramTest, QuittingAtTheFirstMenuOpensNoDestinationAndClearsTheScreen) {
  ConsoleSession session;
  session.keyboard.press("q");
  ProgramEnd end = session.run();
  EXPECT_EQ(end.errorNumber, 0);
  EXPECT_FALSE(end.loadFailed);
  EXPECT_TRUE(session.destinations.opened().empty());
  EXPECT_EQ(session.screen.background(), Background::darkBlue);
  // As many empty rows as the screen has: the end of the program wiped the menu.
  EXPECT_EQ(session.screen.shot().rows, std::vector<std::string>(kScreenRows));
  EXPECT_EQ(session.screen.colour(), kWhite);
  EXPECT_EQ(session.buzzer.silences(), 1);
  // The menu was drawn on the cleared start-up screen.
  EXPECT_TRUE(textFrom(session.keyboard.screensAtWaits().at(0).row(4), 67).starts_with("1993年"));
}

TEST(ProgramTest, SwitchKKeepsTheBlackBackground) {
  ConsoleSession session;
  session.keyboard.press("q");
  session.run({"/k"});
  EXPECT_EQ(session.screen.background(), Background::black);
}

// The waits are 0 to 6 for the keys 1, x, 3, k, 2, k, q. The two k answer the prompt, at 3 and 5;
// the others are read by the menu.
TEST(ProgramTest, HitAnyKeyInRedFollowsModesTwoAndThreeOnly) {
  ConsoleSession session;
  // Mode 1 goes straight back to the menu: "x" is the menu's, and ignored.
  session.keyboard.press("1").typeLine("").later().press("x");
  session.keyboard.press("3").later().press("k");
  // The escape key stops the sweep, which would otherwise go on through its pairs.
  session.keyboard.press("2").pressEscape().later().press("k").press("q");
  session.run();
  EXPECT_EQ(session.keyboard.waitedKeys(),
            (std::vector<std::string>{"1", "x", "3", "k", "2", "k", "q"}));
  const auto& waits = session.keyboard.screensAtWaits();
  for (size_t i : {3, 5}) {
    const ScreenShot& shot = waits[i];
    EXPECT_TRUE(shot.row(shot.cursorRow).ends_with(kHitAnyKey)) << shot.row(shot.cursorRow);
    EXPECT_EQ(shot.colour, kRed);
    EXPECT_EQ(session.screen.colour(), kWhite);
  }
  for (size_t i : {1, 2, 4, 6}) {
    for (const std::string& row : waits[i].rows) EXPECT_EQ(row.find(kHitAnyKey), std::string::npos);
  }
}

// Of the hundred x none may reach a wait, or the first would answer "Hit any key". The k comes
// after later() and is not discarded with them.
TEST(ProgramTest, KeysTypedAheadDuringAModeAreDiscardedBeforeHitAnyKey) {
  ConsoleSession session;
  session.keyboard.press("3").press(std::string(100, 'x')).later().press("k").press("q");
  session.run();
  EXPECT_EQ(session.keyboard.waitedKeys(), (std::vector<std::string>{"3", "k", "q"}));
}

// The three idle looks at the keyboard let three pairs pass. The escape key is found at the
// fourth, which is still finished, so four headings are printed.
TEST(ProgramTest, TheEscapeKeyEndsTheSweepAfterThePairThatIsRunning) {
  ConsoleSession session;
  session.keyboard.press("2").idle(3).pressEscape().press("zz").later().press("k").press("q");
  session.run();
  std::string printed = session.printed();
  EXPECT_EQ(count(printed, "間\n"), 4);  // (1,2) to (1,5)
  EXPECT_NE(printed.find("東京－横浜間"), std::string::npos);
  EXPECT_EQ(session.buzzer.tones(), (std::vector<int16_t>{10}));
  // The "zz" typed after the escape key is discarded at the end of the cycle and so is missing
  // here.
  EXPECT_EQ(session.keyboard.waitedKeys(), (std::vector<std::string>{"2", "k", "q"}));
}

// S comes at the first pair, three idle looks follow the pause, and the second escape key stops at
// the fifth pair: 1 + 3 + 1 headings.
TEST(ProgramTest, TheSKeyHoldsTheSweepAndTheKeyThatEndsThePauseIsSwallowed) {
  ConsoleSession session;
  // S after the first pair; the escape key ends the pause and is no stop.
  session.keyboard.press("2").press("S").pressEscape().idle(3).pressEscape();
  session.keyboard.later().press("k").press("q");
  session.run();
  // The first escape key appears as a waited key because the pause reads it. The second is found
  // while the sweep runs and is not waited for.
  EXPECT_EQ(session.keyboard.waitedKeys(), (std::vector<std::string>{"2", "\x1B", "k", "q"}));
  // Nothing is written while paused.
  const ScreenShot& paused = session.keyboard.screensAtWaits()[1];
  EXPECT_EQ(paused.row(paused.cursorRow - 1), "");
  EXPECT_EQ(count(session.printed(), "間\n"), 5);
}

// Both cycles open the same name, so the second answer has to replace the first and not follow it.
TEST(ProgramTest, AResultFileHoldsOnlyTheLastCycleThatWroteToIt) {
  ConsoleSession session;
  session.keyboard.press("f").typeLine("kekka");
  // The empty line at the end leaves the query and goes back to the menu.
  session.keyboard.press("1").typeLine("東京").typeLine("京都").typeLine("");
  session.keyboard.later().press("1").typeLine("京都").typeLine("大阪").typeLine("");
  session.keyboard.later().press("q");
  session.run();
  EXPECT_EQ(session.destinations.opened(), (std::vector<Text>{"kekka   .DAT", "kekka   .DAT"}));
  std::string file = session.fileText("kekka   .DAT");
  EXPECT_TRUE(file.starts_with("京都－大阪間\n")) << file;
  EXPECT_EQ(file.find("東京"), std::string::npos);
  // Output that goes to a file is not printed as well.
  EXPECT_EQ(session.printed(), "");
}

// First checks which names are kept for different switches and values of DAT, then that the menu
// refuses such a name. The fare table is in the list although no case turns fares on.
TEST(ProgramTest, TheDataFilesAreNeverAResultFile) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> dat;
    std::vector<std::string> dataFiles;
  };
  // An empty DAT adds no directory to the names, while "." puts "./" before them. A name given
  // with /D keeps its small letters.
  const Case cases[] = {
      {{}, std::nullopt, {"SENROK.DAT", "UNCHIN.DAT"}},
      {{"/Dsenrok.dat"}, "", {"senrok.dat", "UNCHIN.DAT"}},
      {{}, ".", {"./SENROK.DAT", "./UNCHIN.DAT"}},
  };
  for (const Case& c : cases) {
    ConsoleSession session;
    // Lets the case with DAT "." find its route data; the other two look for the name without a
    // directory.
    session.files.add("./SENROK.DAT", sjisFile(kTwoLineNetwork));
    session.keyboard.press("q");
    session.run(c.args, c.dat);
    EXPECT_EQ(session.destinations.dataFiles(), c.dataFiles);
  }
  ConsoleSession session;
  session.keyboard.press("f").typeLine("SENROK").typeLine("kekka");
  session.keyboard.press("1").typeLine("東京").typeLine("京都").typeLine("").later().press("q");
  session.run();
  // The refused name was never opened; the query went to the second one typed.
  EXPECT_EQ(session.destinations.opened(), (std::vector<Text>{"kekka   .DAT"}));
}

// The file is named without trouble, and the refusal comes when mode 1 opens it. That cycle ends
// before the query asks for a station, so no lines are typed for it.
TEST(ProgramTest, AFileThatCannotBeOpenedIsReportedAndThePrinterTakesOver) {
  ConsoleSession session;
  session.destinations.refuse("bad     .DAT");
  session.keyboard.press("f").typeLine("bad").press("1");
  session.keyboard.later().press("1").typeLine("東京").typeLine("京都").typeLine("");
  session.keyboard.later().press("q");
  session.run();
  ASSERT_EQ(session.timer.pauses(), (std::vector<int>{2}));
  const ScreenShot& pause = session.timer.screensAtPauses()[0];
  // Choosing the mode had cleared the screen, so the message stands on the first row.
  EXPECT_EQ(pause.row(1), "ファイル名が適切ではありません。");
  EXPECT_EQ(pause.cursorRow, 3);         // the message, then an empty line
  EXPECT_EQ(session.screen.beeps(), 2);  // the report's, and the later answer's heading
  // The menu came back with the printer notice, and the printer is used.
  EXPECT_NE(session.keyboard.screensAtWaits()[2].row(21).find("プリンタの電源"), std::string::npos);
  EXPECT_TRUE(session.printed().starts_with("東京－京都間\n"));
}

// Each case is checked twice over: the short message shown during the pause, and the longer line
// kept for standard error.
TEST(ProgramTest, LoadErrorsAreReportedInGreenWithABeepAndAPauseThenTheProgramEnds) {
  struct Case {
    std::vector<std::string> args;
    std::string routeData;  // empty: no route-data file
    const char* message;
    std::string trace;  // for standard error, once the screen is cleared
  };
  std::string noEnd = kTwoLineNetwork;
  noEnd.resize(noEnd.size() - 4);  // without the end-of-data mark
  // The advice that ends the line for a file that is not found. The last case, a file that was
  // found but is faulty, points to --check instead.
  const std::string kPointAtData =
      "; point DAT at the directory of the data (DAT=examples at the top of the source tree, "
      "DAT=/usr/share/senrok/examples for the installed sample) or name the file with /D";
  // With /u the fare table is wanted and missing, so it is the one reported although the route
  // data is there. In the last case the lost end mark lets reading run past the end in block 3,
  // the number both texts give.
  for (const Case& c :
       {Case{{"/u"},
             kTwoLineNetwork,
             "UNCHIN.DATファイルがありません。",
             "senrok: could not load UNCHIN.DAT: File not found (looked in the current directory)" +
                 kPointAtData},
        Case{{},
             "",
             "データファイルがありません。",
             "senrok: could not load SENROK.DAT: File not found (looked in the current directory)" +
                 kPointAtData},
        Case{
            {"/dnetwork.dat"},
            "",
            "データファイルがありません。",
            "senrok: could not load network.dat: File not found (looked in the current directory)" +
                kPointAtData},
        Case{{},
             noEnd,
             "ファイルエラーです。( 3:)",
             "senrok: could not load SENROK.DAT: Input past end in line block 3 (looked in the "
             "current "
             "directory); senrok --check names every fault"}}) {
    SCOPED_TRACE(c.message);
    ConsoleSession session;
    // Empties the session's files, so that a case finds nothing but the route data it adds itself.
    session.files = MemoryFiles();
    if (!c.routeData.empty()) session.files.add("SENROK.DAT", sjisFile(c.routeData));
    ProgramEnd end = session.run(c.args);
    EXPECT_EQ(end.errorNumber, 0);
    EXPECT_TRUE(end.loadFailed);
    EXPECT_EQ(end.loadFailure, c.trace);
    ASSERT_EQ(session.timer.pauses(), (std::vector<int>{2}));
    const ScreenShot& pause = session.timer.screensAtPauses()[0];
    EXPECT_EQ(pause.row(1), c.message);
    EXPECT_EQ(pause.colour, kGreen);
    EXPECT_EQ(session.screen.beeps(), 1);
    // The report was wiped by the normal end of the program, which is why the line in loadFailure
    // is needed.
    EXPECT_EQ(session.screen.shot().rows, std::vector<std::string>(kScreenRows));
    EXPECT_EQ(session.screen.colour(), kWhite);
    // The program ends after the pause without waiting for a key.
    EXPECT_TRUE(session.keyboard.waitedKeys().empty());
  }
}

// The fare table is loaded first and is missing here, so loading stops before the route data is
// opened. The capital /U works like /u.
TEST(ProgramTest, WithoutTheFareTableTheRouteDataIsNotRead) {
  ConsoleSession session;
  session.run({"/U"});
  EXPECT_EQ(session.files.reads("SENROK.DAT"), 0);
}

// This error gets no report on the screen, hence no pause and no beep; the outer handler in
// runProgram returns its number for the caller to report.
TEST(ProgramTest, AnErrorBeforeTheFareTableEndsWithTheStandardErrorMessage) {
  ConsoleSession session;
  ProgramEnd end = session.run({}, std::string("\xF0\x9F\x9A\x83"));  // a DAT without Shift-JIS
  EXPECT_EQ(end.errorNumber, kBadFileName);
  EXPECT_TRUE(session.timer.pauses().empty());
  EXPECT_EQ(session.screen.beeps(), 0);
}

}  // namespace
}  // namespace senrok
