/*
 * Tests the notices about print jobs that appear while the menu waits for a key. The destinations
 * in memory hold the news of a job back for a set number of looks, and the keyboard can stay idle
 * for as many waits, so the order of looks and keys is fixed without any real time passing. Each
 * test hands over a job, draws the menu and then calls waitKey.
 */
#include "shell/print_notices.h"

#include <gtest/gtest.h>

#include "shell/menu.h"
#include "support/console_session.h"
#include "support/memory_destinations.h"
#include "support/memory_screen.h"
#include "support/scripted_keyboard.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// A job handed to the printer, whose news come after `looks` looks.
void printOneJob(MemoryDestinations& destinations, int looks) {
  // Set before the job is closed, since the close is what hands it over.
  destinations.delayPrintNews(looks);
  // A default OutputName is the printer.
  auto job = destinations.open(OutputName());
  job->write(sj("東京－大阪間"));
  job->endLine();
  job->close();
}

TEST(PrintNoticesTest, AFailureThatBecomesKnownWhileTheMenuWaitsIsToldThereAtOnce) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  MemoryDestinations destinations;
  destinations.failPrintJobs("lp: the printer is out of paper");
  printOneJob(destinations, 3);
  drawMenu(screen, sj("2025年4月現在"), kPrinterName);
  // Taken before the wait, to be compared with the cursor once the notice has been written.
  const int row = screen.cursorRow(), column = screen.cursorColumn();
  // Two looks find nothing while the user does nothing; the third tells.
  keyboard.idle(2).press("q");
  PrintNotices notices(destinations, screen);
  // The first two looks are each followed by an idle wait for a key. The third look writes the
  // notice, and the q is read after it.
  EXPECT_EQ(notices.waitKey(keyboard), "q");
  EXPECT_EQ(keyboard.remaining(), 0u);
  EXPECT_EQ(textFrom(screen.row(18), 17), "プリンタに印刷できませんでした。");
  EXPECT_EQ(textFrom(screen.row(19), 17), "lp: the printer is out of paper");
  EXPECT_EQ(screen.colourAt(18, 17), kYellow);
  EXPECT_EQ(screen.colourAt(19, 17), kYellow);
  EXPECT_EQ(screen.beeps(), 1);
  // The menu is as it was around the notice, the cursor at its question.
  EXPECT_EQ(textFrom(screen.row(15), 29), "どれにしますか？");
  EXPECT_NE(screen.row(21).find("プリンタの電源"), std::string::npos);
  EXPECT_EQ(screen.cursorRow(), row);
  EXPECT_EQ(screen.cursorColumn(), column);
  EXPECT_EQ(screen.colour(), kWhite);
}

// The same notices object serves both cycles, as it does in the main loop; the memory that the
// message was shown is kept in it.
TEST(PrintNoticesTest, NoPrinterIsToldOnceInARun) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  MemoryDestinations destinations;
  destinations.findNoPrinter();
  PrintNotices notices(destinations, screen);
  for (int cycle = 0; cycle < 2; ++cycle) {
    printOneJob(destinations, 1);
    // Clears the first cycle's notice from row 17, so text found there in the second cycle would
    // have been written anew.
    drawMenu(screen, sj("2025年4月現在"), kPrinterName);
    keyboard.press("1");
    EXPECT_EQ(notices.waitKey(keyboard), "1");
    EXPECT_EQ(textFrom(screen.row(17), 17),
              cycle == 0 ? "プリンタが設定されていないため、印字されませんでした" : "")
        << "cycle " << cycle;
    EXPECT_EQ(screen.colourAt(17, 17), cycle == 0 ? kYellow : kWhite);
  }
  // The beep belongs to a failed job; a printer that is not set up is told silently.
  EXPECT_EQ(screen.beeps(), 0);
}

}  // namespace
}  // namespace senrok
