/*
 * Plays scripted keys against a screen in memory and checks the line that comes back, the rows
 * shown, the cursor and the beeps. Each case makes its own screen and keyboard, and queues its
 * keys before reading them.
 */
#include "support/scripted_keyboard.h"

#include <gtest/gtest.h>

#include "common/sjis.h"

namespace senrok {
namespace {

TEST(LineEditorTest, TypedLinesAreEchoedAndEndAtTheNextRowStart) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine("東京");
  // The cursor moves after the keys are queued, yet the echo lands here: it happens while readLine
  // takes them.
  screen.moveTo(3, 7);
  EXPECT_EQ(keyboard.readLine().sjis, sj("東京"));
  EXPECT_EQ(screen.row(3), "      東京");
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(LineEditorTest, BackspaceTakesBackWholeCharactersAlsoAcrossAWrap) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  screen.moveTo(25, 76);
  keyboard.typeLine("ab東京\b\b大");  // 京 does not fit on row 25: a new row scrolls
  EXPECT_EQ(keyboard.readLine().sjis, "ab" + sj("大"));
  // "ab" fills columns 76 and 77 and 東 78 and 79, leaving one column, too few for 京. After the
  // scroll the line starts on row 24, where 大 takes the place of 東.
  EXPECT_EQ(screen.row(24), std::string(75, ' ') + "ab" + "大");
  EXPECT_EQ(screen.row(25), "");
}

TEST(LineEditorTest, CharactersWithoutShiftJisAreRefusedWithABeep) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine("a\xF0\x9F\x9A\x83" "b");  // U+1F683, a railway car
  EXPECT_EQ(keyboard.readLine().sjis, "ab");
  EXPECT_EQ(screen.beeps(), 1);
  EXPECT_EQ(screen.row(1), "ab");
}

TEST(LineEditorTest, TheTypedCharactersAreKeptBesideTheirShiftJis) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  // U+301C and U+2016 have the Shift-JIS forms of U+FF5E and U+2225.
  keyboard.typeLine("路線\u301C\u2016\b\u2014\xF0\x9F\x9A\x83\u00A2");
  // Backspace takes U+2016 out of both forms, and the refused railway car enters neither. U+2014
  // and U+00A2 stay as typed beside the Shift-JIS of U+2015 and U+FFE0.
  TypedLine line = keyboard.readLine();
  EXPECT_EQ(line.sjis, sj("路線\uFF5E\u2015\uFFE0"));
  EXPECT_EQ(line.typed, "路線\u301C\u2014\u00A2");
}

TEST(LineEditorTest, ALineOf255BytesRefusesFurtherKeysWithABeep) {
  struct Case {
    std::string typed, line;
    int beeps;
  };
  // A two-byte character that would make 256 bytes is refused whole; a
  // one-byte one after it still fits.
  for (const Case& c : {Case{std::string(300, 'a'), std::string(255, 'a'), 45},
                        Case{std::string(254, 'a') + "東b", std::string(254, 'a') + "b", 1},
                        Case{std::string(253, 'a') + "東b", std::string(253, 'a') + sj("東"), 1}}) {
    MemoryScreen screen;
    ScriptedKeyboard keyboard(screen);
    keyboard.typeLine(c.typed);
    EXPECT_EQ(keyboard.readLine().sjis, c.line);
    // One beep for each refused key: 300 typed less 255 kept makes 45.
    EXPECT_EQ(screen.beeps(), c.beeps);
  }
}

TEST(LineEditorTest, KeysAfterLaterWaitForTheProgramToWait) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.press("a").idle().press("b").later().press("c");
  EXPECT_EQ(keyboard.pollKey(), "a");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.pollKey(), "b");
  EXPECT_EQ(keyboard.pollKey(), "");
  // Asking again does not bring "c" any nearer; only waitKey gets past later().
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.waitKey(), "c");
  // Waiting with the script used up throws, so a test that wants too many keys fails instead of
  // hanging.
  EXPECT_THROW(keyboard.waitKey(), std::logic_error);
}

}  // namespace
}  // namespace senrok
