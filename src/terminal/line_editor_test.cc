#include "terminal/line_editor.h"

#include <gtest/gtest.h>

#include "data/station_lookup.h"
#include "services/reading_dictionary.h"
#include "support/memory_history_store.h"
#include "support/scripted_keyboard.h"
#include "terminal/line_history.h"
#include "text/sjis.h"

namespace senrok {
namespace {

TEST(LineEditorTest, TypedLinesAreEchoedAndEndAtTheNextRowStart) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine("東京");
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
  EXPECT_EQ(screen.row(24), std::string(75, ' ') + "ab" + "大");
  EXPECT_EQ(screen.row(25), "");
}

TEST(LineEditorTest, CharactersWithoutShiftJisAreRefusedWithABeep) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.typeLine(
      "a\xF0\x9F\x9A\x83"
      "b");  // U+1F683, a railway car
  EXPECT_EQ(keyboard.readLine().sjis, "ab");
  EXPECT_EQ(screen.beeps(), 1);
  EXPECT_EQ(screen.row(1), "ab");
}

TEST(LineEditorTest, TheTypedCharactersAreKeptBesideTheirShiftJis) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  // U+301C and U+2016 have the Shift-JIS forms of U+FF5E and U+2225.
  keyboard.typeLine("路線\u301C\u2016\b\u2014\xF0\x9F\x9A\x83\u00A2");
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
    EXPECT_EQ(screen.beeps(), c.beeps);
  }
}

// A line typed after a prompt on row 1, as UTF-8; earlier lines come from
// `store`.
struct Typing {
  MemoryScreen screen;
  ScriptedKeyboard keyboard{screen};
  MemoryHistoryStore store;
  LineHistory history{store};
  Typing() { keyboard.keepLinesIn(&history); }
  std::string line(const std::string& script, const LineAids& aids = {}) {
    screen.write(sj("駅："));
    keyboard.typeLine(script);
    return sjisToUtf8(keyboard.readLine(aids).sjis);
  }
};

TEST(LineEditorTest, EditingKeysWorkAtTheCursorOnWholeCharacters) {
  const std::string kCtrlA = "\x01", kCtrlB = "\x02", kCtrlE = "\x05", kCtrlF = "\x06",
                    kCtrlK = "\x0B", kCtrlU = "\x15", kCtrlW = "\x17";
  struct Case {
    std::string script, line;
  };
  const Case cases[] = {
      {"abc" + kCtrlU + "仙台", "仙台"},
      {"東京" + kKeyLeft + "x", "東x京"},
      {"東京" + kKeyHome + kKeyDelete, "京"},
      {"abc" + kCtrlA + "x" + kCtrlE + "y", "xabcy"},
      {"abc" + kCtrlB + kCtrlB + kCtrlK, "a"},
      {"abc" + kKeyLeft + kKeyLeft + kCtrlU, "bc"},
      {"abc" + kKeyHome + kCtrlF + "x" + kKeyEnd + "y", "axbcy"},
      {"東京" + kKeyLeft + "\b", "京"},
      {"a" + kKeyHome + "\b" + kKeyEnd + kKeyDelete + kKeyRight + "b", "ab"},
      {"東 京都" + kCtrlW, "東 "},
      {"東 京都  " + kCtrlW, "東 "},
      {"東　京都" + kKeyLeft + kCtrlW + "x", "東　x都"},
      {"abc" + kCtrlW + kCtrlW, ""},
  };
  for (const Case& c : cases) {
    Typing typing;
    EXPECT_EQ(typing.line(c.script), c.line) << c.line;
    // The screen shows the line as it ended, after the untouched prompt
    // (rows are read without their trailing blanks).
    std::string shown = "駅：" + c.line;
    EXPECT_EQ(typing.screen.row(1), shown.substr(0, shown.find_last_not_of(' ') + 1)) << c.line;
    EXPECT_EQ(typing.screen.cursorRow(), 2);
    EXPECT_EQ(typing.screen.beeps(), 0) << c.line;
  }
}

TEST(LineEditorTest, TheCapHoldsForCharactersPutInsideTheLine) {
  Typing typing;
  EXPECT_EQ(typing.line(std::string(254, 'a') + kKeyHome + "東b"), "b" + std::string(254, 'a'));
  EXPECT_EQ(typing.screen.beeps(), 1);
}

TEST(LineEditorTest, AnEditedLineThatWrapsAtTheBottomIsRedrawnWholeOnBothRows) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  screen.moveTo(25, 75);
  // ab東京 fills row 25 to its end and scrolls; x put in front pushes 京
  // onto the next row, and Ctrl-K after x takes everything else away again.
  keyboard.typeLine("ab東京" + kKeyHome + "x");
  keyboard.readLine();
  EXPECT_EQ(screen.row(23), std::string(74, ' ') + "xab東");
  EXPECT_EQ(screen.row(24), "京");
  screen.moveTo(25, 75);
  keyboard.typeLine("ab東京" + kKeyHome + "x\x0B");
  EXPECT_EQ(keyboard.readLine().sjis, "x");
  EXPECT_EQ(screen.row(24), std::string(74, ' ') + "x");
  EXPECT_EQ(screen.row(25), "");
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// 博多 and the names beginning with 新, with their readings.
StationLookup readingLookup(std::vector<const char*> more = {}) {
  static NoReadingDictionary none;
  std::vector<Text> names;
  for (const char* name : {"博多", "新横浜", "新大阪", "東京"}) names.push_back(sj(name));
  for (const char* name : more) names.push_back(sj(name));
  return StationLookup(
      names,
      [](const std::vector<Text>&) {
        return StationLookup::Readings{
            {"はかた"}, {"しんよこはま"}, {"しんおおさか"}, {"とうきょう"}};
      },
      none);
}

TEST(LineEditorTest, TabPutsTheNameOfAReadingInItsPlace) {
  StationLookup lookup = readingLookup();
  struct Case {
    std::string script, line;
  };
  const Case cases[] = {
      {"hakata\t", "博多"},     {"はかた\t", "博多"},
      {"ハカタ\t", "博多"},     {"hakata\t\t", "hakata"},  // after the one name, the reading again
      {"toukyou\t", "東京"},    {"shinosaka\t", "新大阪"},
      {"新\t", "新"},  // two names: the line stays, the names are shown
      {"新\t\t", "新横浜"},     {"shin\t", "shin"},
      {"shin\t\t\t", "新大阪"}, {"shin\t\t\t\t", "shin"},
  };
  for (const Case& c : cases) {
    Typing typing;
    EXPECT_EQ(typing.line(c.script, {LineKind::station, &lookup}), c.line) << c.script;
    EXPECT_EQ(typing.screen.row(2), "") << c.script;  // what was offered is gone with Enter
  }
}

TEST(LineEditorTest, TheFirstTabOnSeveralNamesShowsThemOnTheRowBelowUntilTheLineIsEdited) {
  StationLookup lookup = readingLookup();
  ScreenGrid grid;
  grid.write(sj("駅："));
  LineEditor editor(grid, nullptr, &lookup);
  editor.type(U'新');
  EXPECT_TRUE(editor.apply(EditKey::complete));
  EXPECT_EQ(grid.rowText(1), "駅：新");
  EXPECT_EQ(grid.rowText(2), "候補：新横浜　新大阪");
  EXPECT_EQ(grid.cell(2, 1).colour, kCyan);
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), 7);
  editor.apply(EditKey::complete);  // further Tabs step through them as before
  EXPECT_EQ(grid.rowText(1), "駅：新横浜");
  EXPECT_EQ(grid.rowText(2), "候補：新横浜　新大阪");
  editor.type(U'x');
  EXPECT_EQ(grid.rowText(2), "");
  editor.apply(EditKey::killToStart);
  editor.type(U'h');
  editor.apply(EditKey::complete);  // one name: nothing to show
  EXPECT_EQ(grid.rowText(1), "駅：博多");
  EXPECT_EQ(grid.rowText(2), "");

  // On the last row the screen scrolls to make room, and Enter ends the
  // line at the start of the row the names stood on.
  ScreenGrid bottom;
  bottom.moveTo(25, 1);
  bottom.write(sj("駅："));
  LineEditor last(bottom, nullptr, &lookup);
  last.type(U'新');
  last.apply(EditKey::complete);
  EXPECT_EQ(bottom.rowText(24), "駅：新");
  EXPECT_EQ(bottom.rowText(25), "候補：新横浜　新大阪");
  EXPECT_EQ(last.finish().sjis, sj("新"));
  EXPECT_EQ(bottom.rowText(25), "");
  EXPECT_EQ(bottom.cursorRow(), 25);
  EXPECT_EQ(bottom.cursorColumn(), 1);
}

TEST(LineEditorTest, NamesThatDoNotFitOnTheRowEndInAnEllipsis) {
  std::vector<const char*> more(30, "");
  std::vector<std::string> many;
  for (int i = 0; i < 30; ++i) many.push_back("新駅" + std::to_string(i));
  for (int i = 0; i < 30; ++i) more[static_cast<size_t>(i)] = many[static_cast<size_t>(i)].c_str();
  StationLookup lookup = readingLookup(more);
  ScreenGrid grid;
  LineEditor editor(grid, nullptr, &lookup);
  editor.type(U'新');
  editor.apply(EditKey::complete);
  std::string row = grid.rowText(2);
  EXPECT_TRUE(row.starts_with("候補：新横浜　新大阪　新駅0　")) << row;
  EXPECT_TRUE(row.ends_with("…")) << row;
  EXPECT_LE(sj(row).size(), 79u);
  EXPECT_EQ(grid.rowText(3), "");
}

TEST(LineEditorTest, UpAndDownStepThroughEarlierLinesAndBackToTheTypedOne) {
  struct Case {
    std::string script, line;
    int beeps;
  };
  const Case cases[] = {
      {kKeyUp, "大阪", 0},
      {kKeyUp + kKeyUp, "東京", 0},
      {kKeyUp + kKeyUp + kKeyUp, "東京", 1},
      {"名" + kKeyUp + kKeyUp + kKeyDown + kKeyDown, "名", 0},
      {kKeyDown, "", 1},
      {kKeyUp + kKeyLeft + "x", "大x阪", 0},
  };
  for (const Case& c : cases) {
    Typing typing;
    typing.store.lines[LineKind::station] = {"東京", "大阪"};
    EXPECT_EQ(typing.line(c.script, {LineKind::station, nullptr}), c.line) << c.line;
    EXPECT_EQ(typing.screen.row(1), "駅：" + c.line);
    EXPECT_EQ(typing.screen.beeps(), c.beeps) << c.line;
  }
}

TEST(LineEditorTest, TabCompletesTheCommonPrefixThenStepsThroughTheNames) {
  // In the order of the data, a name on two lines listed twice.
  std::vector<Text> names;
  for (const char* name : {"東京", "名古屋", "東静岡", "東京", "新大阪", "大宮", "東大阪"})
    names.push_back(sj(name));
  struct Case {
    std::string script, line;
    int beeps;
  };
  const Case cases[] = {
      {"名\t", "名古屋", 0},
      {"東\t", "東", 0},
      {"東\t\t", "東京", 0},
      {"東\t\t\t\t", "東大阪", 0},
      {"東\t\t\t\t\t", "東", 0},  // after the last name, the text the names came from
      {"東\t\t\t\t\t\t", "東京", 0},
      {"大阪\t", "大阪", 0},  // no name starts with it: those that contain it
      {"大阪\t\t", "新大阪", 0},
      {"大阪\t\t\t", "東大阪", 0},
      {"静\t", "東静岡", 0},
      {"福\t", "福", 1},
      {"東\t\tx\t", "東京x", 1},  // typing ends the round; the next Tab starts anew
      {"\t\t\t", "名古屋", 0},
  };
  StationLookup lookup(names);
  for (const Case& c : cases) {
    Typing typing;
    EXPECT_EQ(typing.line(c.script, {LineKind::station, &lookup}), c.line) << c.script;
    EXPECT_EQ(typing.screen.row(1), "駅：" + c.line) << c.script;
    EXPECT_EQ(typing.screen.row(2), "") << c.script;
    EXPECT_EQ(typing.screen.beeps(), c.beeps) << c.script;
  }
  Typing withoutNames;
  EXPECT_EQ(withoutNames.line("東\t"), "東");
  EXPECT_EQ(withoutNames.screen.beeps(), 1);
}

TEST(LineHistoryTest, KeepsLinesByKindAndGivesThemToTheNextRun) {
  MemoryHistoryStore store;
  store.lines[LineKind::station] = {"札幌"};
  {
    LineHistory history(store);
    history.add(LineKind::station, "東京");
    history.add(LineKind::station, "東京");  // the same again is kept once
    history.add(LineKind::station, "");
    history.add(LineKind::fileName, "kekka");
    history.add(LineKind::plain, "x");
  }
  LineHistory next(store);
  EXPECT_EQ(next.lines(LineKind::station), (std::vector<std::string>{"札幌", "東京"}));
  EXPECT_EQ(next.lines(LineKind::fileName), std::vector<std::string>{"kekka"});
  EXPECT_TRUE(next.lines(LineKind::plain).empty());
  EXPECT_EQ(store.lines.count(LineKind::plain), 0u);
}

TEST(LineHistoryTest, KeepsTheLatestFiveHundredLines) {
  MemoryHistoryStore store;
  for (int i = 0; i < 600; ++i) store.lines[LineKind::station].push_back(std::to_string(i));
  LineHistory history(store);
  EXPECT_EQ(history.lines(LineKind::station).size(), kHistoryLines);
  EXPECT_EQ(history.lines(LineKind::station).front(), "100");
  history.add(LineKind::station, "new");
  ASSERT_EQ(store.lines[LineKind::station].size(), kHistoryLines);
  EXPECT_EQ(store.lines[LineKind::station].front(), "101");
  EXPECT_EQ(store.lines[LineKind::station].back(), "new");
  EXPECT_EQ(store.loads, 1);
}

TEST(LineHistoryTest, LinesTypedAtAPromptAreRecalledAtTheNextPromptOfItsKind) {
  MemoryHistoryStore store;
  LineHistory history(store);
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.keepLinesIn(&history);
  // U+301C has the Shift-JIS form of U+FF5E: a recalled line is the line
  // as typed, so it names the same file.
  keyboard.typeLine("東京").typeLine("kekka\u301C").typeLine(kKeyUp).typeLine(kKeyUp);
  keyboard.readLine({LineKind::station, nullptr});
  keyboard.readLine({LineKind::fileName, nullptr});
  EXPECT_EQ(keyboard.readLine({LineKind::station, nullptr}).sjis, sj("東京"));
  TypedLine recalled = keyboard.readLine({LineKind::fileName, nullptr});
  EXPECT_EQ(recalled.typed, "kekka\u301C");
  EXPECT_EQ(recalled.sjis, "kekka" + sj("\uFF5E"));
}

TEST(LineEditorTest, KeysAfterLaterWaitForTheProgramToWait) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.press("a").idle().press("b").later().press("c");
  EXPECT_EQ(keyboard.pollKey(), "a");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.pollKey(), "b");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.waitKey(), "c");
  EXPECT_THROW(keyboard.waitKey(), std::logic_error);
}

}  // namespace
}  // namespace senrok
