/*
 * Runs --check from the parsed arguments to the written bytes, against files held in memory.
 * check() does the run and splits the output into lines, which the tests compare with whole
 * messages, so a change of wording, column or order shows up here. The faults of the route data
 * come first and the summary of a text run comes last; the tests that index from either end rely
 * on that.
 */
#include "shell/check_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/fixed_dictionary.h"
#include "support/memory_files.h"
#include "support/memory_stream.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

struct CheckRun {
  int status;
  std::vector<std::string> lines;
};

// Puts "--check" before `args` and passes `dat` as the value of DAT. getline drops the line ends,
// so the final one leaves no empty entry.
CheckRun check(MemoryFiles& files, const std::vector<std::string>& args,
               std::optional<std::string> dat = std::nullopt, bool withDictionary = true) {
  FixedDictionary someDictionary({});
  NoReadingDictionary noDictionary;
  // The cast gives the conditional a common type: the two dictionaries are different classes, and
  // neither converts to the other.
  ReadingDictionary& dictionary =
      withDictionary ? static_cast<ReadingDictionary&>(someDictionary) : noDictionary;
  std::vector<std::string> all{"--check"};
  all.insert(all.end(), args.begin(), args.end());
  MemoryStream out;
  CheckRun run{exitCode(runCheck(parseCommandLine(all), dat, files, dictionary, out)), {}};
  std::istringstream in(out.bytes());
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

// 106 brackets of `km` each.
std::string fareTable(int km = 10) {
  std::string rows;
  // The kilometres add up from row to row: the last is 106 times `km`, 1060 with the default and
  // 530 with 5.
  for (int r = 1; r <= 106; ++r) rows += std::to_string(km * r) + ",100\r\n";
  return rows;
}

TEST(CheckCommandTest, TheFareTableIsCheckedWithFaresOnOrWhenItExists) {
  MemoryFiles files;
  files.add("SENROK.DAT", sjisFile(kTwoLineNetwork));
  CheckRun plain = check(files, {});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.lines.back(), "エラー 0 件、警告 1 件（2 線、6 駅、3 列車）");
  // The missing table was asked for once, yet no fault is written, since "/U" was not given.
  EXPECT_EQ(files.reads("UNCHIN.DAT"), 1);

  CheckRun fares = check(files, {"/u"});
  EXPECT_EQ(fares.status, 1);
  EXPECT_EQ(fares.lines.end()[-2],
            "UNCHIN.DAT: error: ファイルがありません［UNCHIN.DATファイルがありません。］");
  EXPECT_EQ(fares.lines.back(), "エラー 1 件、警告 1 件（2 線、6 駅、3 列車）");

  // Present, it is checked even without "/U"; its last bracket falls short
  // of the longest line, 552.6 km.
  files.add("UNCHIN.DAT", fareTable(5));
  CheckRun present = check(files, {});
  EXPECT_EQ(present.status, 0);
  EXPECT_EQ(present.lines.end()[-2],
            "UNCHIN.DAT:106:1: warning: 運賃表が 530 km で終わり、最長の線「東海道新幹線」の 552.6 "
            "km に届きません"
            "（それより長い乗車には運賃が出ません）");
}

TEST(CheckCommandTest, FilesUnderDatAndTheNameAfterD) {
  MemoryFiles files;
  // With this table present, the single error below is the route file's. No warning about the
  // table's reach joins it, as runCheck passes 0 for the longest line.
  files.add("DATA/UNCHIN.DAT", fareTable());
  CheckRun missing = check(files, {"/DKANSAI.DAT"}, "DATA");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.lines,
            (std::vector<std::string>{
                "DATA/KANSAI.DAT: error: ファイルがありません［データファイルがありません。］",
                "エラー 1 件、警告 0 件（0 線、0 駅、0 列車）"}));

  // The speed "0" stands on the seventh line, hence 7:1.
  files.add("DATA/KANSAI.DAT", sjisFile("線\nT\n5\n1\nA,,0\nE\n0\nEOF\n"));
  CheckRun faulty = check(files, {"/dkansai.dat"}, "DATA");
  EXPECT_EQ(faulty.status, 1);
  EXPECT_EQ(faulty.lines[0],
            "DATA/KANSAI.DAT:7:1: error: ブロック 1「線」: 区間1の速度が0以下です（「0」）"
            "［ファイルエラーです。( 1:T)］");

  // These four bytes are U+1F600 in UTF-8, which Shift-JIS lacks, so the run ends at the directory
  // name and reads no file.
  CheckRun badDat = check(files, {}, "\xF0\x9F\x98\x80");
  EXPECT_EQ(badDat.status, 1);
  EXPECT_EQ(badDat.lines[0],
            "DAT: error: データディレクトリの名前に Shift-JIS にない文字があります");
}

// The names a diagnostic quotes come from the data: their control
// characters are written as escapes, so that none acts on the terminal.
TEST(CheckCommandTest, ControlCharactersOfTheDataAreEscaped) {
  MemoryFiles files;
  files.add("SENROK.DAT", sjisFile("\x1b]0;title\x07線\n\x1b[2J普通\n5\nx\n甲,,0\nE\n60\nEOF\n"));
  CheckRun run = check(files, {});
  ASSERT_FALSE(run.lines.empty());
  EXPECT_NE(run.lines[0].find("「\\x1B]0;title\\x07線」"), std::string::npos) << run.lines[0];
  EXPECT_NE(run.lines[0].find("「\\x1B[2J普通」"), std::string::npos) << run.lines[0];
  for (const std::string& line : run.lines) {
    // The cast matters where char is signed: the bytes of Japanese in UTF-8 are 0x80 or more and
    // would compare as negative.
    for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
  }
}

TEST(CheckCommandTest, JsonGivesEachFaultWithItsPlaceHintAndRefusal) {
  MemoryFiles files;
  files.add("SENROK.DAT", sjisFile("線\nT\n5\n1\n東京,0\n品川,,6.8\nE\n60\nEOF\n"));
  CheckRun run = check(files, {"--json"});
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(
      run.lines[0],
      "{\"diagnostics\":[{\"file\":\"SENROK.DAT\",\"line\":6,\"column\":1,\"severity\":\"error\","
      "\"message\":\"ブロック 1「線」: 駅「東京」のキロ程が数値ではありません（「品川」）\","
      "\"hint\":\"第二駅名が「0」です。カンマが一つ足りないようです\","
      "\"refusal\":\"ファイルエラーです。( 1:T)\"}],"
      "\"errors\":1,\"warnings\":0,\"lines\":0,\"stations\":0,\"trains\":0}");
}

TEST(CheckCommandTest, TheReadingsFileIsCheckedAgainstTheStations) {
  MemoryFiles files;
  files.add("SENROK.DAT", sjisFile(kTwoLineNetwork));
  files.add("YOMI.TXT",
            "# readings\n"
            "東京\tとうきょう\n"
            "新大阪\tシンオオサカ\tしんおおさか\n"
            "京都\tきょうと\tきょうと\n"
            "札幌\tさっぽろ\n"
            "東京\tとーきょー\n"
            "名古屋\n"
            "\xff\n");
  CheckRun run = check(files, {});
  EXPECT_EQ(run.status, 1);
  ASSERT_FALSE(run.lines.empty());
  run.lines.erase(run.lines.begin());  // the major cities that no line carries
  // The erased line still counts in the summary: three warnings are listed here, and the total is
  // 4.
  EXPECT_EQ(run.lines,
            (std::vector<std::string>{
                "YOMI.TXT:3:8: error: 読み「シンオオサカ」がひらがなではありません",
                "YOMI.TXT:4:15: warning: 読み「きょうと」が二度あります",
                "YOMI.TXT:5:1: warning: 「札幌」という駅は路線データにありません",
                "YOMI.TXT:6:1: warning: 「東京」は 2 行目にもあります",
                "YOMI.TXT:7:7: error: 「名古屋」に読みがありません（駅名と読みはタブで区切ります）",
                "YOMI.TXT:8:1: error: UTF-8 ではありません",
                "エラー 3 件、警告 4 件（2 線、6 駅、3 列車）",
            }));
  // Without a dictionary: one note, which is no fault.
  files.add("YOMI.TXT", "東京\tとうきょう\n");
  run = check(files, {}, std::nullopt, false);
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  run.lines.erase(run.lines.begin());
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "YOMI.TXT: note: 読みの辞書（MeCab と "
                           "IPAdic）がないので、駅名の読みはこのファイルのものだけです",
                           "エラー 0 件、警告 1 件（2 線、6 駅、3 列車）",
                       }));
}

TEST(CheckCommandTest, UsageErrors) {
  // The parenthesis names the later of the two options.
  EXPECT_EQ(parseCommandLine({"--check", "--list"}).error,
            "only one of --query, --sweep, --list, --check, --stations, --draw-lines, "
            "--draw-journey, --help, --version may be given (--list)");
  EXPECT_EQ(parseCommandLine({"--check", "--sjis"}).error,
            "--check writes UTF-8 only; --sjis does not apply");
  CommandLine cl = parseCommandLine({"--check", "/U", "/Dx.dat"});
  EXPECT_EQ(cl.action, BatchAction::check);
  EXPECT_TRUE(cl.fareEnabled);
  EXPECT_EQ(cl.error, "");
}

}  // namespace
}  // namespace senrok
