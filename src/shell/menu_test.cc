/*
 * Tests the menu on a screen in memory with a scripted keyboard. Some tests call drawMenu,
 * askFileName or outputNameOf directly, others go through showMenu with a whole series of keys.
 * What the user would see is read back from the screen by row and column, both counted from 1, or
 * from the shots the keyboard takes at its waits.
 */
#include "shell/menu.h"

#include <gtest/gtest.h>

#include "services/destinations.h"
#include "support/console_session.h"
#include "support/memory_destinations.h"
#include "support/memory_screen.h"
#include "support/scripted_keyboard.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// A text with the place and colour it is expected to have on the screen.
struct Placed {
  int row, column, colour;
  const char* text;
};

// Besides the text and its colour, this demands blanks in all columns to its left, so it suits
// only the first text of a row.
void expectPlaced(const MemoryScreen& screen, const Placed& p) {
  SCOPED_TRACE(p.text);
  std::string from = textFrom(screen.row(p.row), p.column);
  // Compares the start alone; whatever follows on the row is not looked at.
  EXPECT_EQ(from.substr(0, std::string(p.text).size()), p.text);
  EXPECT_EQ(textFrom(screen.row(p.row), 1).substr(0, static_cast<size_t>(p.column - 1)),
            std::string(static_cast<size_t>(p.column - 1), ' '));
  EXPECT_EQ(screen.colourAt(p.row, p.column), p.colour);
}

TEST(MenuTest, DrawsEveryTextOfTheMenuWhereAndInTheColourItBelongs) {
  MemoryScreen screen;
  // Gives drawMenu something to clear: row 1 is among those that must be empty below.
  screen.write("left over");
  drawMenu(screen, sj("平成5年現在"), kPrinterName);
  // The "[F]:File" entry carries two blanks, which checks the gap in columns 68 and 69 before the
  // text at column 70.
  for (const Placed& p : {
           Placed{3, 21, kMagenta, "〓〓〓　センロック　〓〓〓"},
           Placed{4, 67, kWhite, "平成5年現在"},
           Placed{6, 29, kWhite, "１．ダイレクト入力"},
           Placed{9, 29, kWhite, "２．主要都市間逐次サーチ"},
           Placed{12, 29, kWhite, "３．全ルート表示"},
           Placed{15, 29, kWhite, "どれにしますか？"},
           Placed{21, 17, kYellow, "プリンタの電源を入れると、プリンタに印字されます"},
           Placed{23, 26, kYellow, "[S]で画面表示が一時停止します"},
           Placed{25, 60, kGreen, "[F]:File  "},
       }) {
    expectPlaced(screen, p);
  }
  // Checked by hand, since "[F]:File" stands to its left on the same row and expectPlaced would
  // want blanks there.
  EXPECT_EQ(textFrom(screen.row(25), 70), "[Q]:Quit");
  EXPECT_EQ(screen.colourAt(25, 70), kMagenta);
  // The sixteen rows without a menu text. The print notices are written on 17 to 19 and count on
  // finding them free.
  for (int r : {1, 2, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20, 22, 24}) {
    EXPECT_EQ(screen.row(r), "") << "row " << r;
  }
  // The cursor waits after the question and its trailing blank.
  EXPECT_EQ(screen.cursorRow(), 15);
  // The question starts in column 29 and has eight characters of two columns, 16 in all; its blank
  // is in column 45, which leaves the cursor in 46.
  EXPECT_EQ(screen.cursorColumn(), 29 + 16 + 1);
  EXPECT_EQ(screen.colour(), kWhite);
}

TEST(MenuTest, AResultFileIsShownInQuotesWithItsBlanks) {
  MemoryScreen screen;
  drawMenu(screen, "", sj("kekka   .DAT"));
  expectPlaced(screen, {21, 19, kYellow, "結果はファイル\"kekka   .DAT\"に記録されます"});
  // An empty as-of text leaves its row empty.
  EXPECT_EQ(screen.row(4), "");
}

// Each string is typed key by key. In "a 3" the letter and the blank are passed over and the 3 is
// taken.
TEST(MenuTest, ModesClearTheScreenQuitLeavesTheMenuAndOtherKeysAreIgnored) {
  struct Case {
    const char* keys;
    int choice;
    bool cleared;
  };
  for (const Case& c : {Case{"x2", 2, true}, Case{"1", 1, true}, Case{"a 3", 3, true},
                        Case{"Q", kQuit, false}, Case{"9q", kQuit, false}}) {
    SCOPED_TRACE(c.keys);
    MemoryScreen screen;
    ScriptedKeyboard keyboard(screen);
    keyboard.press(c.keys);
    OutputName output;
    MemoryDestinations destinations;
    EXPECT_EQ(showMenu(screen, keyboard, "", output, destinations), c.choice);
    // Row 6 holds the first mode's line, so it tells whether the menu is still there.
    EXPECT_EQ(screen.row(6).empty(), c.cleared);
    // No key may be left over: the last one of each string is the one that decides.
    EXPECT_EQ(keyboard.remaining(), 0u);
  }
}

// The blanks around an unquoted name are dropped before the padding, while those within quotes
// count as part of it.
TEST(MenuTest, FileNamesArePaddedOrCutToEightBytesAndGetDat) {
  struct Case {
    const char* typed;
    const char* outputName;
  };
  for (const Case& c :
       {Case{"kekka", "kekka   .DAT"}, Case{"abcdefghij", "abcdefgh.DAT"}, Case{"k", "k      .DAT"},
        Case{"  kekka  ", "kekka   .DAT"}, Case{"東京大阪駅", "東京大阪.DAT"},
        Case{"\" a,b \"", " a,b    .DAT"}, Case{"", "LPT1:"}}) {
    SCOPED_TRACE(c.typed);
    MemoryScreen screen;
    ScriptedKeyboard keyboard(screen);
    keyboard.press("f").typeLine(c.typed).press("q");
    // Starts from a file, so that the empty line in the last case has to bring the printer back
    // and not merely leave it.
    OutputName output{sj("old     .DAT"), "old.DAT"};
    MemoryDestinations destinations;
    EXPECT_EQ(showMenu(screen, keyboard, "", output, destinations), kQuit);
    EXPECT_EQ(output.name, sj(c.outputName));
    // The menu is drawn again and shows the new destination.
    const ScreenShot& atQuit = keyboard.screensAtWaits().back();
    // The prompt was written on this same row, so it must be gone once the menu is drawn again.
    EXPECT_EQ(atQuit.row(21).find("書き込む"), std::string::npos);
    bool printer = std::string(c.outputName) == kPrinterName;
    EXPECT_EQ(atQuit.row(21).find("プリンタ") != std::string::npos, printer);
  }
}

// Looks at both names outputNameOf returns. "東京大阪駅" is ten bytes, so eight of them, four
// characters, are kept in both.
TEST(MenuTest, AResultFileIsNamedByTheTypedCharactersItsEightBytesHold) {
  struct Case {
    std::string typed;  // the item as typed
    Text name;          // what the menu shows
    std::string fileName;
  };
  // "路線〜25" fills the eight bytes exactly, 2+2+2+1+1. With an "a" in front, "−‖—" ends at byte
  // seven and one byte is left for the two of "¢"; without the "a" the four characters fit.
  const Case cases[] = {
      {"kekka", "kekka   .DAT", "kekka.DAT"},
      {"k", "k      .DAT", "k.DAT"},
      {"a b", "a b     .DAT", "a b.DAT"},
      {"東京駅", sj("東京駅  .DAT"), "東京駅.DAT"},
      {"東京大阪駅", sj("東京大阪.DAT"), "東京大阪.DAT"},
      // Characters that share their Shift-JIS form with others keep their own.
      {"路線〜25", sj("路線〜25.DAT"), "路線〜25.DAT"},
      {"a−‖—¢£¬", sj("a−‖—") + "\x81.DAT", ""},  // half of ¢: no file
      {"−‖—¢£¬", sj("−‖—¢.DAT"), "−‖—¢.DAT"},
      {"£¬", sj("£¬    .DAT"), "£¬.DAT"},
      {"        ", "        .DAT", ""},  // blanks alone name no file
  };
  for (const Case& c : cases) {
    OutputName output = outputNameOf({*utf8ToSjis(c.typed), c.typed});
    EXPECT_EQ(output.name, c.name) << c.typed;
    EXPECT_EQ(output.fileName, c.fileName) << c.typed;
  }
  // An item with nothing typed means the printer, which has no file name.
  EXPECT_EQ(outputNameOf({}).name, kPrinterName);
  EXPECT_EQ(outputNameOf({}).fileName, "");
}

// Calls askFileName on a drawn menu without redrawing afterwards, so that the rows still show the
// prompts and answers.
TEST(MenuTest, TheFileNameIsTypedInGreenAfterThePromptOverTheOldNotice) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine("a,b").typeLine("ok");
  OutputName output{sj("longname.DAT"), "longname.DAT"};
  MemoryDestinations destinations;
  drawMenu(screen, "", output.name);
  askFileName(screen, keyboard, output, destinations);
  // The whole row is compared, so a remainder of the old notice behind the typed text would fail
  // here.
  EXPECT_EQ(screen.row(21), std::string(16, ' ') + "書き込むファイル名を入力してください：a,b");
  EXPECT_EQ(screen.colourAt(21, 17), kGreen);
  // Column 55 holds the first typed character, which takes the colour of the prompt.
  EXPECT_EQ(screen.colourAt(21, 55), kGreen);
  // A comma outside quotes is refused and the prompt comes again below.
  EXPECT_EQ(screen.row(22), "再入力してください");
  // over the menu's "[S]..." notice, of which nothing is left beside it.
  EXPECT_EQ(screen.row(23), "書き込むファイル名を入力してください：ok");
  EXPECT_EQ(screen.colourAt(22, 1), kGreen);
  EXPECT_EQ(output.name, "ok      .DAT");
  EXPECT_EQ(output.fileName, "ok.DAT");
  EXPECT_EQ(screen.colour(), kWhite);
}

// The letters typed before the escape key are thrown away with it, and the menu drawn again names
// the old file.
TEST(MenuTest, TheEscapeKeyAtTheFilePromptKeepsTheDestination) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.press("f").typeLine("other\x1b").press("q");
  OutputName output{sj("kekka   .DAT"), "kekka.DAT"};
  MemoryDestinations destinations;
  EXPECT_EQ(showMenu(screen, keyboard, "", output, destinations), kQuit);
  EXPECT_EQ(output.fileName, "kekka.DAT");
  EXPECT_NE(keyboard.screensAtWaits().back().row(21).find("kekka"), std::string::npos);
}

// "SENROK" becomes the file name SENROK.DAT, one of the data files, so the loop in askFileName
// asks a second time.
TEST(MenuTest, ANameThatIsADataFileIsRefusedAndAskedForAgain) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine("SENROK").typeLine("kekka");
  OutputName output;
  MemoryDestinations destinations;
  destinations.keepDataFiles({"SENROK.DAT", "UNCHIN.DAT"});
  drawMenu(screen, "", output.name);
  askFileName(screen, keyboard, output, destinations);
  EXPECT_EQ(screen.row(22), "データファイルには書き込めません。別の名前を入力してください");
  EXPECT_EQ(screen.colourAt(22, 1), kGreen);
  // The second prompt begins in column 1, because the message above it ended with a newline.
  EXPECT_EQ(screen.row(23), "書き込むファイル名を入力してください：kekka");
  EXPECT_EQ(output.fileName, "kekka.DAT");
}

}  // namespace
}  // namespace senrok
