/*
 * Feeds small route files and fare tables to the loader and compares the filled tables, the file
 * names it used and the messages for refused data. Inputs are written as UTF-8 literals, many
 * turned into Shift-JIS by sjisFile, and table texts come back through u8 before comparison.
 * Refusals are mostly checked by the finished message, which ties the block number and first train
 * name to the place where reading stopped. Each test builds its own tables and files, because
 * unused slots are expected to hold their initial empty values.
 */
#include "data/loader.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/error.h"
#include "data/load_error_message.h"
#include "support/memory_files.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// The tables hold Shift-JIS while the literals here are UTF-8, so Japanese texts must be converted
// before they are compared.
std::string u8(const Text& sjis) { return sjisToUtf8(sjis); }

TEST(LoaderTest, TwoLineNetworkLoadsEveryTableValue) {
  auto t = loadNetwork(kTwoLineNetwork);
  EXPECT_EQ(u8(t->asOfText), "1993年4月1日現在");
  ASSERT_EQ(t->lineCount, 2);

  const Line& a = t->line[1];
  EXPECT_EQ(u8(a.name), "東海道新幹線");
  EXPECT_EQ(u8(a.trainName[1]), "ひかり");
  EXPECT_EQ(u8(a.trainName[2]), "こだま");
  EXPECT_EQ(a.trainName[3], "");
  // Bit n-1 stands for section n, so 3 means sections 1 and 2, and 1 the first section alone. The
  // 0 in the slot after the last train ends the list.
  EXPECT_EQ(a.trainSections[1], 3);
  EXPECT_EQ(a.trainSections[2], 1);
  EXPECT_EQ(a.trainSections[3], 0);
  EXPECT_EQ(a.kind, 1);
  ASSERT_EQ(a.stationCount, 4);
  struct Expected {
    const char* place;
    const char* name;
    float km;
    int sections;
  };
  // Only 名古屋 is marked, so it lies in both sections: (1 << 1) | (1 << 0) is 3. 東京 before it keeps
  // bit 0 and the two stations after it have bit 1. 新大阪 shows a second name item replacing the
  // place name as the station name.
  const Expected stations[] = {{"東京", "東京", 0.0f, 1},
                               {"名古屋", "名古屋", 366.0f, 3},
                               {"京都", "京都", 513.6f, 2},
                               {"大阪", "新大阪", 552.6f, 2}};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(u8(a.station[s].placeName), stations[s - 1].place);
    EXPECT_EQ(u8(a.station[s].stationName), stations[s - 1].name);
    EXPECT_EQ(a.station[s].km, stations[s - 1].km);
    EXPECT_EQ(a.station[s].sections, stations[s - 1].sections);
  }
  // One mark makes two sections, so two speeds are read and the third slot keeps its initial 0.
  EXPECT_EQ(a.sectionSpeed[1], 180);
  EXPECT_EQ(a.sectionSpeed[2], 170);
  EXPECT_EQ(a.sectionSpeed[3], 0);

  const Line& b = t->line[2];
  EXPECT_EQ(u8(b.name), "東海道本線");
  EXPECT_EQ(u8(b.trainName[1]), "新快速");
  EXPECT_EQ(b.trainSections[1], 1);
  EXPECT_EQ(b.kind, 4);
  ASSERT_EQ(b.stationCount, 2);
  EXPECT_EQ(u8(b.station[2].stationName), "大阪");
  EXPECT_EQ(b.station[2].km, 42.8f);
  EXPECT_EQ(b.station[2].sections, 1);
  // Without a mark the whole line is section 1, and a single speed follows its stations.
  EXPECT_EQ(b.sectionSpeed[1], 100);
  EXPECT_EQ(b.sectionSpeed[2], 0);

  // These lists are built in and do not come from the route data.
  EXPECT_EQ(u8(t->kindName[1]), "新幹線");
  EXPECT_EQ(t->kindColor[2], 4);
  EXPECT_EQ(t->kindName[6], "");
  EXPECT_EQ(t->kindColor[6], 0);
  EXPECT_EQ(u8(t->majorCity[1]), "東京");
  EXPECT_EQ(u8(t->majorCity[30]), "鹿児島");
}

TEST(LoaderTest, SectionMarksNamesAndItemLayout) {
  auto t = loadNetwork(
      "線\n甲・・乙\n5\n7,3\n1\n"  // three trains, the second unnamed
      "A,*,0\nB,b,1\nC,*c,2\nD,d*,3\nG,*,4\nF,,5\nE\n10,20,30,40,50\n"
      "空線\n\n2\n1\nE\n50\n"
      "EOF\n");
  ASSERT_EQ(t->lineCount, 2);
  const Line& l = t->line[1];
  EXPECT_EQ(u8(l.trainName[2]), "");
  EXPECT_EQ(u8(l.trainName[3]), "乙");
  EXPECT_EQ(l.trainSections[3], 1);
  // A mark closes one section and opens the next. A is the first mark, 2 | 1 = 3; B lies in
  // section 2, so 2; C is the second mark, 4 | 2 = 6; D the third, 8 | 4 = 12; G the fourth, 16 |
  // 8 = 24; F lies in section 5, so 16. Four marks therefore need the five speeds after E.
  const int masks[] = {3, 2, 6, 12, 24, 16};
  // A lone * leaves an empty second name, so A and G fall back to the place name, as F does with
  // no second name at all. The * is dropped whether it stands before or after the name.
  const char* names[] = {"A", "b", "c", "d", "G", "F"};
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(l.station[s].sections, masks[s - 1]) << s;
    EXPECT_EQ(l.station[s].stationName, names[s - 1]) << s;
  }
  EXPECT_EQ(l.sectionSpeed[4], 40);
  // E directly after the mask gives a line without stations, which still has one section and so
  // one speed. Its empty train-names item counts as one train with an empty name, so one mask is
  // read for it.
  EXPECT_EQ(t->line[2].stationCount, 0);
  EXPECT_EQ(t->line[2].trainName[1], "");
  EXPECT_EQ(t->line[2].sectionSpeed[1], 50);
}

TEST(LoaderTest, AsOfLineOnlyWhenFirstAndItemsSpreadFreely) {
  // The first item after the comments contains 現在, so it becomes the as-of text although it could
  // pass for a line name, and 路線 names the first line. Commas and line ends separate items alike,
  // which lets two stations share a row.
  auto t = loadNetwork("'c\n'd\n現在線\n路線\nT\n5\n1\n甲,,0,乙,,2.5\nE\n60\nEOF");
  EXPECT_EQ(u8(t->asOfText), "現在線");
  ASSERT_EQ(t->lineCount, 1);
  EXPECT_EQ(u8(t->line[1].name), "路線");
  EXPECT_EQ(u8(t->line[1].station[2].stationName), "乙");
  EXPECT_EQ(t->line[1].station[2].km, 2.5f);

  // Not the first item after the comments: a line name like any other.
  auto u = loadNetwork("線\nT\n5\n1\nE\n60\n'c\n現在線\nT\n5\n1\nE\n60\nEOF");
  EXPECT_EQ(u->asOfText, "");
  EXPECT_EQ(u8(u->line[2].name), "現在線");

  // The heading is skipped up to EOF, which ends the data before a block has begun.
  auto empty = loadNetwork("'only comments\nEOF\n");
  EXPECT_EQ(empty->lineCount, 0);
}

// The message a route-data file gives, in UTF-8; empty when it loads.
std::string routeDataMessage(const std::string& sjisBytes) {
  RailwayTables tables;
  try {
    parseRouteData(tables, sjisBytes);
  } catch (const LoadError& e) {
    // Whatever the fault, the parser must report it as belonging to the route data, since the
    // message depends on the region.
    EXPECT_EQ(e.region(), ErrorRegion::routeData);
    return u8(loadErrorMessage(e));
  }
  return "";
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(LoaderTest, RefusedFilesNameTheBlockAndItsFirstTrain) {
  // The smallest useful block: one train, kind 5, mask 1, two stations and, with no mark, one
  // speed.
  const std::string block = "線\n甲\n5\n1\nA,,0\nB,,1\nE\n60\n";
  struct Case {
    std::string file;
    // The block number takes two columns, so block 1 prints as "( 1:"; 100 does not fit and prints
    // with a leading %. The train name is empty when reading stops before the block's train names
    // are stored.
    const char* message;
  };
  // Each capacity is tried at its limit and one past it: 99 lines, 30 stations, 10 trains (甲 and
  // nine more), and nine marks, which make 10 sections. In the case of a comment before EOF, the
  // comment opens block 2, EOF is then taken as its line name, and the data ends where the train
  // names should be. The last case stops at the missing speed, after 乙 was stored, so the message
  // can name it.
  const Case cases[] = {
      {block + "EOF\n", ""},
      {block, "ファイルエラーです。( 2:)"},  // no end-of-data mark
      {"", "ファイルエラーです。( 0:)"},     // empty file
      {"'comment only\n", "ファイルエラーです。( 0:)"},
      {block + "'comment\nEOF\n", "ファイルエラーです。( 2:)"},  // a comment before EOF
      {repeated(block, 99) + "EOF\n", ""},
      {repeated(block, 100) + "EOF\n", "ファイルエラーです。(%100:)"},
      {"線\n甲\n5\n1\n" + repeated("A,,0\n", 30) + "E\n60\nEOF\n", ""},
      {"線\n甲\n5\n1\n" + repeated("A,,0\n", 31) + "E\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},
      {"線\n甲" + repeated("・乙", 9) + "\n5\n" + repeated("1\n", 10) + "E\n60\nEOF\n", ""},
      {"線\n甲" + repeated("・乙", 10) + "\n5\n" + repeated("1\n", 11) + "E\n60\nEOF\n",
       "ファイルエラーです。( 1:甲)"},
      {"線\n甲\n5\n1\n" + repeated("A,*,0\n", 9) + "E\n" + repeated("60\n", 10) + "EOF\n", ""},
      {"線\n甲\n5\n1\n" + repeated("A,*,0\n", 10) + "E\n" + repeated("60\n", 11) + "EOF\n",
       "ファイルエラーです。( 1:甲)"},
      {"線\n甲\n0\n1\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},  // kind outside 1..5
      {"線\n甲\n6\n1\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},
      {"線\n甲\n5\n1\nE\n0\nEOF\n", "ファイルエラーです。( 1:甲)"},  // speed 0
      {"線\n甲\n5\n1\nE\n-5\nEOF\n", "ファイルエラーです。( 1:甲)"},
      {"線\n甲\n5\nx\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},  // not a number
      {"線\n甲\n5\n\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},   // an empty number
      {"線\n甲\n5\n32768\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},
      {"線\n甲\n5\n1\nA,,1e39\nE\n60\nEOF\n", "ファイルエラーです。( 1:甲)"},
      {block + "線\n乙\n5\n1\nA,,0\nE\n", "ファイルエラーです。( 2:乙)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(routeDataMessage(sjisFile(c.file)), c.message) << c.file.substr(0, 60);
  }
}

TEST(LoaderTest, DataFilesSavedInUtf8AreReadAsUtf8) {
  // As an editor saves them: UTF-8, with and without a byte-order mark.
  std::string network = kTwoLineNetwork;
  // The first pass has no byte-order mark and the second has one; the fare table starts with one
  // in both.
  for (const std::string& bytes : {network, "\xEF\xBB\xBF" + network}) {
    MemoryFiles files;
    files.add("SENROK.DAT", bytes);
    std::string fares = "\xEF\xBB\xBF";
    for (int r = 1; r <= 106; ++r)
      fares += std::to_string(10 * r) + "," + std::to_string(100 + r) + "\r\n";
    files.add("UNCHIN.DAT", fares);
    RailwayTables t;
    // Fares are switched on by the third member; the tail is given separately and serves to find a
    // "/D".
    loadRailwayData(t, {"/U", std::nullopt, true}, files);
    EXPECT_EQ(t.fareLimitKm[1], 10);
    EXPECT_EQ(t.fareYen[106], 206);
    ASSERT_EQ(t.lineCount, 2);
    EXPECT_EQ(u8(t.asOfText), "1993年4月1日現在");
    EXPECT_EQ(u8(t.line[1].name), "東海道新幹線");
    // Compared as stored bytes, so this shows that UTF-8 input still ends up as Shift-JIS in the
    // tables.
    EXPECT_EQ(t.line[1].station[2].stationName, sj("名古屋"));
  }
}

// The item is placed as the train's section mask, the one whole number of a block that has no
// range check of its own, so negative values and 0 reach the table too.
TEST(LoaderTest, NumberItems) {
  struct Case {
    const char* item;
    // The marker lies outside the 16-bit range and so cannot be mistaken for a value that was
    // read.
    int whole;  // -99999: refused
  };
  // Halves round to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4 and .5 gives 0. The
  // range applies after rounding, so 32767.4 is accepted as 32767. E and D both introduce an
  // exponent, which needs digits on both sides.
  const Case cases[] = {{"12", 12},         {"+7", 7},         {"-32768", -32768}, {"32767", 32767},
                        {"1.5", 2},         {"2.5", 2},        {"3.5", 4},         {"-2.5", -2},
                        {"1E2", 100},       {"1D2", 100},      {"5.", 5},          {".5", 0},
                        {"32767.4", 32767}, {"32768", -99999}, {"-32769", -99999}, {"1x", -99999},
                        {"E2", -99999},     {"1E", -99999},    {"--1", -99999},    {"", -99999}};
  for (const Case& c : cases) {
    RailwayTables tables;
    std::string file = std::string("線\n甲\n5\n") + c.item + "\nE\n60\nEOF\n";
    std::string message = routeDataMessage(sjisFile(file));
    if (c.whole == -99999) {
      EXPECT_EQ(message, "ファイルエラーです。( 1:甲)") << c.item;
    } else {
      EXPECT_EQ(message, "") << c.item;
      // routeDataMessage fills tables of its own, so the file is parsed again to look at the
      // value.
      parseRouteData(tables, sjisFile(file));
      EXPECT_EQ(tables.line[1].trainSections[1], c.whole) << c.item;
    }
  }
}

TEST(LoaderTest, FilesDirectoriesAndSwitches) {
  const std::string route = sjisFile("線\n甲\n5\n1\nA,,0\nE\n60\nEOF\n");
  std::string fares;
  for (int r = 1; r <= 106; ++r)
    fares += std::to_string(r * 10) + "," + std::to_string(100 + r) + "\r\n";

  {  // DAT with and without the slash; no fare table read without /U
    for (const char* dat : {"/data", "/data/"}) {
      MemoryFiles files;
      files.add("/data/SENROK.DAT", route);
      RailwayTables t;
      DataPaths paths = loadRailwayData(t, {"", std::string(dat)}, files);
      EXPECT_EQ(paths.routeFileName, "/data/SENROK.DAT");
      // The fare file's name is reported even though the file is not in the store and is never
      // read here.
      EXPECT_EQ(paths.fareFileName, "/data/UNCHIN.DAT");
      EXPECT_EQ(t.lineCount, 1);
      EXPECT_EQ(files.reads("/data/UNCHIN.DAT"), 0);
      EXPECT_EQ(t.fareYen[1], 0);
    }
  }
  {  // /D: the rest of the tail, under the data directory
    MemoryFiles files;
    // Stored in capitals but asked for in small letters, so the load succeeds only because the
    // store finds names regardless of case.
    files.add("MY NET.DAT", route);
    RailwayTables t;
    DataPaths paths = loadRailwayData(t, {"/u/dmy net.dat", std::nullopt}, files);
    EXPECT_EQ(paths.routeFileName, "my net.dat");  // opened as typed
    EXPECT_EQ(t.lineCount, 1);
  }
  {  // fares
    MemoryFiles files;
    files.add("SENROK.DAT", route);
    files.add("UNCHIN.DAT", fares);
    RailwayTables t;
    loadRailwayData(t, {"/U", std::nullopt, true}, files);
    EXPECT_EQ(t.fareLimitKm[1], 10);
    EXPECT_EQ(t.fareYen[106], 206);
  }
  // Gives the message of a failed load, or an empty string when it succeeds.
  auto message = [&](MemoryFiles& files, int fareEnabled, const Text& tail) {
    RailwayTables t;
    try {
      loadRailwayData(t, {tail, std::nullopt, fareEnabled == 1}, files);
    } catch (const LoadError& e) {
      return u8(loadErrorMessage(e));
    }
    return std::string();
  };
  MemoryFiles noFares;
  noFares.add("SENROK.DAT", route);
  EXPECT_EQ(message(noFares, 1, "/U"), "UNCHIN.DATファイルがありません。");
  EXPECT_EQ(noFares.reads("SENROK.DAT"), 0);  // the route data is not read then
  MemoryFiles shortFares;
  shortFares.add("SENROK.DAT", route);
  // The last row, "1060,206" with its line end, is 10 bytes long. Cutting 9 leaves a lone "1", so
  // bracket 106 has a limit but no fare, and a short table gives the same message as a missing
  // one.
  shortFares.add("UNCHIN.DAT", fares.substr(0, fares.size() - 9));
  EXPECT_EQ(message(shortFares, 1, "/U"), "UNCHIN.DATファイルがありません。");
  MemoryFiles none;
  EXPECT_EQ(message(none, 0, ""), "データファイルがありません。");
  // Names the original could not have given: a data directory, and a file
  // after /D, without a Shift-JIS form.
  for (auto [tail, dat, region] : {std::tuple{"", "\xF0\x9F\x9A\x83", ErrorRegion::none},
                                   std::tuple{"/D\xF0\x9F\x9A\x83", "", ErrorRegion::fareTable}}) {
    RailwayTables t;
    try {
      loadRailwayData(t, {tail, std::string(dat)}, none);
      ADD_FAILURE() << tail << dat;
    } catch (const LoadError& e) {
      // The store is empty, so the number is what tells a refused name from a file that is merely
      // absent. The region shows which name was refused: none for DAT, fareTable for the tail.
      EXPECT_EQ(e.number(), kBadFileName);
      EXPECT_EQ(e.region(), region);
    }
  }
}

TEST(LoaderTest, FilesAreOpenedByTheCharactersTheUserGave) {
  // Each shares its Shift-JIS form with another character; the files
  // opened are the user's own.
  const std::string route = sjisFile("線\n甲\n5\n1\nA,,0\nE\n60\nEOF\n");
  for (const std::string c : {"〜", "−", "‖", "—", "¢", "£", "¬"}) {
    SCOPED_TRACE(c);
    // The character stands in both the directory and the file name, so each has to survive
    // unchanged. The directory lacks its final slash, which the loader adds.
    const std::string dir = "/data/路線" + c + "2025", file = "net" + c + ".dat";
    MemoryFiles files;
    files.add(dir + "/" + file, route);
    files.add(dir + "/UNCHIN.DAT", "");
    RailwayTables t;
    try {
      DataPaths paths = loadRailwayData(t, {"/D" + file, dir}, files);
      EXPECT_EQ(paths.routeFileName, dir + "/" + file);
      EXPECT_EQ(t.lineCount, 1);
    } catch (const LoadError& e) {
      ADD_FAILURE() << u8(loadErrorMessage(e));
    }
    // The fare table under the same directory: found, and too short.
    EXPECT_THROW(loadRailwayData(t, {"/U", dir, true}, files), LoadError);
    // A missing table would throw as well; the count shows that this one was read under the user's
    // exact name, and that the first load, without fares, left it alone.
    EXPECT_EQ(files.reads(dir + "/UNCHIN.DAT"), 1);
  }
}

// The region separates the two missing-file messages. A block number is printed for data that ends
// early, but not for lack of string space, although that error is given block 3.
TEST(LoadErrorMessageTest, ByRegionAndNumber) {
  EXPECT_EQ(u8(loadErrorMessage(LoadError(kPathNotFound, ErrorRegion::routeData))),
            "データファイルがありません。");
  EXPECT_EQ(u8(loadErrorMessage(LoadError(kOutOfStringSpace, ErrorRegion::routeData, 3))),
            "文字列領域が不足しました。");
  EXPECT_EQ(u8(loadErrorMessage(LoadError(kFileNotFound, ErrorRegion::fareTable))),
            "UNCHIN.DATファイルがありません。");
  EXPECT_EQ(u8(loadErrorMessage(LoadError(kInputPastEnd, ErrorRegion::routeData, 7, sj("甲")))),
            "ファイルエラーです。( 7:甲)");
  EXPECT_EQ(standardErrorMessage(kIllegalFunctionCall), "senrok: Illegal function call (ERR=5)");
}

}  // namespace
}  // namespace senrok
