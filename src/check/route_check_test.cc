/*
 * Runs small route files through checkRouteData and compares the formatted diagnostics whole, so
 * that position, severity, wording and order must all match. Two tables of cases, errors and
 * warnings, feed one parameterised test; the tests after them look at the summary, encodings, line
 * ends, the cap on written errors and memory use. Row numbers in the expected texts follow from
 * the lengths of the blocks put together here, so adding a row to the shared good block moves the
 * positions in every case that has it in front of a fault.
 */
#include "check/route_check.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check/diagnostic.h"
#include "support/network.h"
#include "support/sanitizers.h"
#include "text/data_encoding.h"
#include "text/sjis.h"

namespace senrok {
namespace {

using Lines = std::vector<std::string>;

// Only the major cities a case names, so that the others stay quiet.
RailwayTables citiesOnly(std::initializer_list<const char*> cities) {
  RailwayTables t;
  int c = 0;
  // The index is raised before use: the first city goes into slot 1 and slot 0 stays as
  // constructed.
  for (const char* city : cities) t.majorCity[++c] = sj(city);
  return t;
}

// Keeps the formatted text of each diagnostic in the order the checker returns them. By default no
// city is named, so a warning about cities cannot mix into a case about something else.
Lines diagnosticsOf(const std::string& bytes, const RailwayTables& builtins = citiesOnly({})) {
  Lines lines;
  for (const Diagnostic& d : checkRouteData(bytes, "R.DAT", builtins).diagnostics) {
    lines.push_back(formatDiagnostic(d));
  }
  return lines;
}

// n stations S1.. one km apart, the first `marked` of them after S1 marked.
std::string stationRows(int n, int marked = 0) {
  // S1 is never marked, and the kilometres start at 1. For n = 3 and marked = 1 the rows are
  // "S1,,1", "S2,*,2" and "S3,,3".
  std::string rows;
  for (int s = 1; s <= n; ++s) {
    rows += "S" + std::to_string(s) + (s > 1 && s <= marked + 1 ? ",*," : ",,") +
            std::to_string(s) + "\n";
  }
  return rows;
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

struct Case {
  const char* what;
  std::string data;  // UTF-8, one row a line
  Lines expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a parameter with it, so a failing
// case shows its short name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class RouteFaultTest : public ::testing::TestWithParam<Case> {};

TEST_P(RouteFaultTest, GivesTheExactDiagnostics) {
  EXPECT_EQ(diagnosticsOf(sjisFile(GetParam().data)), GetParam().expected);
}

// A block that loads, to put around the faulty ones.
const std::string kGood = "線\nT\n5\n1\nA,,0\nB,,1\nE\n60\n";
// The part of each error that is the same in all cases. A case adds the tail itself: the block
// number and the block's first train, as in "( 1:甲)］", or no name when none was read.
const std::string kFileError = "［ファイルエラーです。";

// Positions can be worked out from the rows. A good block has 8, so block 100 begins on row 99 × 8
// + 1 = 793. Four rows precede the stations, so the 31st is on row 35, where the fault is told
// although the message counts all 32. With S2 to S12 marked, the tenth mark is that of S11, on row
// 15, column 5. A good block after a faulty one must add no diagnostic: that shows that reading
// resumed at the right item.
INSTANTIATE_TEST_SUITE_P(
    Errors, RouteFaultTest,
    ::testing::Values(
        Case{"nothing but comments",
             "'a\n'b\n",
             {"R.DAT:2:3: error: EOF がありません" + kFileError + "( 0:)］"}},
        Case{"too few masks",
             "線\n甲・乙\n5\n1\n東京,,0\nE\n60\nEOF\n",
             {"R.DAT:5:1: error: ブロック 1「線」: "
              "列車「乙」の区間指定が数値ではありません（「東京」）。"
              "列車が2本なので区間指定も2個です" +
              kFileError + "( 1:甲)］"}},
        Case{"a comment with a comma",
             "'東海道線, 上り\n線\n甲\n5\n1\nA,,0\nE\n60\nEOF\n",
             {"R.DAT:3:1: error: ブロック 1「上り」: "
              "種別が数値ではありません（「甲」）（注釈の中のカンマのあとが線名として"
              "読まれています。カンマのある注釈は \"\" で囲んでください）" +
              kFileError + "( 1:線)］"}},
        Case{"kind out of range",
             "線\n甲\n7\n1\nA,,0\nE\n60\nEOF\n",
             {"R.DAT:3:1: error: ブロック 1「線」: 種別は1～5です（「7」）" + kFileError +
              "( 1:甲)］"}},
        Case{"columns count the bytes of Shift-JIS",
             "線\n甲\n5\n1\n東京,,abc\nE\n60\nEOF\n",
             {"R.DAT:5:7: error: ブロック 1「線」: "
              "駅「東京」のキロ程が数値ではありません（「abc」）" +
              kFileError + "( 1:甲)］"}},
        Case{"second name forgotten",
             "線\n甲\n5\n1\n東京,0\n品川,,6.8\nE\n60\nEOF\n",
             {"R.DAT:6:1: error: ブロック 1「線」: "
              "駅「東京」のキロ程が数値ではありません（「品川」）。"
              "第二駅名が「0」です。カンマが一つ足りないようです" +
              kFileError + "( 1:甲)］"}},
        Case{"too few speeds, then a block that loads",
             "線\n甲\n5\n3\nA,,0\nB,*,1\nC,,2\nE\n60\n" + kGood + "EOF\n",
             {"R.DAT:10:1: error: ブロック 1「線」: 区間2の速度が数値ではありません（「線」）。"
              "区切り * が1個なので速度は2個です" +
              kFileError + "( 1:甲)］"}},
        Case{"a fault in each of two blocks",
             "線\n甲\n5\n1\nA,,0\nE\n0\n線2\n乙\n5\n40000\nA,,0\nE\n60\nEOF\n",
             {"R.DAT:7:1: error: ブロック 1「線」: 区間1の速度が0以下です（「0」）" + kFileError +
                  "( 1:甲)］",
              "R.DAT:11:1: error: ブロック 2「線2」: 列車「乙」の区間指定が -32768～32767 "
              "の外です（「40000」）" +
                  kFileError + "( 2:乙)］"}},
        Case{"an empty number item",
             "線\n甲\n5\n1\nA,,\nE\n60\nEOF\n",
             {"R.DAT:5:4: error: ブロック 1「線」: 駅「A」のキロ程が空です" + kFileError +
              "( 1:甲)］"}},
        Case{"km beyond single precision",
             "線\n甲\n5\n1\nA,,1e39\nE\n60\nEOF\n",
             {"R.DAT:5:4: error: ブロック 1「線」: 駅「A」のキロ程が大きすぎます（「1e39」）" +
              kFileError + "( 1:甲)］"}},
        Case{"speeds cut by the end",
             kGood + "線\n甲\n5\n3\nA,,0\nB,*,1\nE\n60",
             {"R.DAT:16:3: error: ブロック 2「線」: 区間2の速度がないままファイルが終わっています" +
              kFileError + "( 2:甲)］"}},
        Case{"no end of data",
             kGood + kGood,
             {"R.DAT:16:3: error: ブロック 2 のあとに EOF がありません" + kFileError + "( 3:)］"}},
        Case{"a comment in front of the end of data",
             kGood + "'last\nEOF\n",
             {"R.DAT:10:4: error: ブロック 2「EOF」: EOF の直前に注釈があるため、EOF "
              "が線名として読まれました" +
              kFileError + "( 2:)］"}},
        Case{"a full-width comma, told where it is",
             "線\n甲\n5\n1\nA,,0\n品川，，6.8\nB,,9\nE\n60\nEOF\n",
             {"R.DAT:6:1: error: ブロック 1「線」: "
              "駅「品川，，6.8」のキロ程が空です。全角の「，」があります"
              "（「品川，，6.8」）。項目は半角の「,」で区切ってください" +
              kFileError + "( 1:甲)］"}},
        Case{"no end of the stations before the next block",
             "線\n甲\n5\n1\nA,,0\nB,,1\n60\n" + kGood + "EOF\n",
             {"R.DAT:9:1: error: ブロック 1「線」: 駅「60」のキロ程が数値ではありません（「T」）。"
              "駅名「60」が数です。駅の並びを終える E がないようです" +
              kFileError + "( 1:甲)］"}},
        Case{"no end of the stations",
             "線\n甲\n5\n1\nA,,0\nB,,1\n60\nEOF\n",
             {"R.DAT:8:4: error: ブロック 1「線」: 駅の並びを終える E "
              "がないままファイルが終わっています" +
              kFileError + "( 1:甲)］"}},
        Case{"too many stations, counted",
             "線\n甲\n5\n1\n" + stationRows(32) + "E\n60\n" + kGood + "EOF\n",
             {"R.DAT:35:1: error: ブロック 1「線」: 駅数が30を超えています（32駅）" + kFileError +
              "( 1:甲)］"}},
        Case{"too many trains",
             "線\n" + repeated("甲・", 11) + "乙\n5\n1\nA,,0\nE\n60\nEOF\n",
             {"R.DAT:2:1: error: ブロック 1「線」: 列車が10本を超えています（12本）" + kFileError +
              "( 1:甲)］"}},
        Case{"too many section marks, counted",
             "線\n甲\n5\n1\n" + stationRows(12, 11) + "E\n60\nEOF\n",
             {"R.DAT:15:5: error: ブロック 1「線」: 区切り * が9個を超えています（11個）" +
              kFileError + "( 1:甲)］"}},
        Case{"too many lines, counted",
             repeated(kGood, 101) + "EOF\n",
             {"R.DAT:793:1: error: ブロック 100: 線が99を超えています（101線）" + kFileError +
              "(%100:)］"}}));

// These files load, so no message carries the loader's error text. In the mask case one "*" makes
// two sections: 0 names none, 4 has only the bit of a third, and -1 has every bit set, so it
// covers section 2 as well and no warning about an unused section follows. In the next case mask 1
// leaves section 2 without a train, told at its speed, row 9, column 4. In the last case the first
// and third lines share B, so only the middle one is told.
INSTANTIATE_TEST_SUITE_P(
    Warnings, RouteFaultTest,
    ::testing::Values(
        Case{"kilometres that go back or repeat, a station twice",
             "線\n甲\n5\n1\nA,,0\nB,,5\nC,,5\nB,,3\nE\n60\nEOF\n",
             {"R.DAT:7:4: warning: ブロック 1「線」: 駅「C」のキロ程が前の駅「B」と同じです（5）",
              "R.DAT:8:1: warning: ブロック 1「線」: 駅「B」がこの線に二度あります（6行目にも）",
              "R.DAT:8:4: warning: ブロック 1「線」: "
              "駅「B」のキロ程が前の駅「C」より小さくなっています（5 → 3）"}},
        Case{"masks beside the sections, and a section without trains",
             "線\n甲・乙・・丁\n5\n1,0,4,-1\nA,,0\nB,*,1\nC,,2\nE\n60,70\nEOF\n",
             {"R.DAT:4:3: warning: ブロック 1「線」: 列車「乙」の区間指定 0 "
              "はどの区間も指していません（あとの列車が案内されないことがあります）",
              "R.DAT:4:5: warning: ブロック 1「線」: 3番目の列車の区間指定 4 "
              "はこの線の区間（1～2）をどれも指していません",
              "R.DAT:4:7: warning: ブロック 1「線」: 列車「丁」の区間指定 -1 "
              "はこの線にない区間を指しています（区間は1～2）"}},
        Case{"a section no train runs on",
             "線\n甲\n5\n1\nA,,0\nB,*,1\nC,,2\nE\n60,70\nEOF\n",
             {"R.DAT:9:4: warning: ブロック 1「線」: 区間2（B－C）を走る列車がありません"}},
        Case{"a line apart from the others",
             "線\nT\n5\n1\nA,,0\nB,,1\nE\n60\n'x\n離線\nT\n5\n1\nX,,0\nY,,"
             "1\nE\n60\n線3\nT\n5\n1\nB,,0\nC,,1\nE\n60\nEOF\n",
             {"R.DAT:10:1: warning: ブロック 2「離線」: ほかのどの線とも共通の駅がありません"}}));

TEST(RouteCheckTest, MajorCitiesOnNoLineAndTheSummary) {
  RouteCheck check =
      checkRouteData(sjisFile(kTwoLineNetwork), "R.DAT", citiesOnly({"東京", "大阪", "神戸"}));
  // An assertion that ends the test, because the next line indexes the first element.
  ASSERT_EQ(check.diagnostics.size(), 1u);
  EXPECT_EQ(formatDiagnostic(check.diagnostics[0]),
            "R.DAT: warning: 主要都市「神戸」がどの線にもありません");
  EXPECT_EQ(check.lines, 2);
  EXPECT_EQ(check.stations, 6);
  EXPECT_EQ(check.trains, 3);
  // The length is a float, so the literal must be one too: 552.6 as a double is a different value
  // and would not compare equal.
  EXPECT_EQ(check.longestKm, 552.6f);
  EXPECT_EQ(sjisToUtf8(check.longestLine), "東海道新幹線");
}

TEST(RouteCheckTest, MajorCitiesOnNoLineAreToldInOneWarning) {
  RouteCheck check = checkRouteData(sjisFile(kTwoLineNetwork), "R.DAT",
                                    citiesOnly({"東京", "札幌", "大阪", "神戸"}));
  ASSERT_EQ(check.diagnostics.size(), 1u);
  // Four cities are named here, yet the message says 30: that number does not follow the names
  // given. The 2 counts the missing ones, listed in the order they were given.
  EXPECT_EQ(formatDiagnostic(check.diagnostics[0]),
            "R.DAT: warning: 主要都市 30 のうち 2 がどの線にもありません（札幌、神戸）。"
            "主要都市間逐次サーチでは、それらの組はどれも「見つからない」になります");
}

TEST(RouteCheckTest, AFileInUtf8IsReadAsUtf8UnlessACharacterHasNoShiftJisForm) {
  // The CR LF ends are written out, because this text goes to shiftJisData directly and not
  // through sjisFile.
  const std::string network = "線\r\nT\r\n5\r\n1\r\nA,,0\r\nE\r\n60\r\nEOF\r\n";
  // Read as the loader reads it: converted, with or without a byte-order mark.
  EXPECT_EQ(diagnosticsOf(shiftJisData(network)), Lines{});
  EXPECT_EQ(diagnosticsOf(shiftJisData("\xEF\xBB\xBF" + network)), Lines{});
  // The byte-order mark must be gone after conversion; left in, it would become part of the first
  // line's name.
  EXPECT_EQ(shiftJisData("\xEF\xBB\xBF" + network), sj(network));
  // A character without a Shift-JIS form leaves the bytes as they are, and
  // the checker says why the names come out garbled.
  const std::string emoji = "線\xF0\x9F\x9A\x83\r\nT\r\n5\r\n1\r\nA,,0\r\nE\r\n60\r\nEOF\r\n";
  // Conversion is all or nothing: one character without a Shift-JIS form returns the whole file
  // unchanged, including 線, which has one.
  EXPECT_EQ(shiftJisData(emoji), emoji);
  // The advice is a warning at offset 0, hence 1:1. The block still loads, so nothing else is
  // reported.
  EXPECT_EQ(diagnosticsOf(shiftJisData(emoji)),
            (Lines{"R.DAT:1:1: warning: UTF-8 のファイルですが、Shift-JIS にない文字があるため "
                   "UTF-8 としては"
                   "読まれません（iconv -f UTF-8 -t CP932 で確かめられます）"}));
  // Shift-JIS and plain ASCII are left alone.
  EXPECT_EQ(shiftJisData(sjisFile(kTwoLineNetwork)), sjisFile(kTwoLineNetwork));
  EXPECT_EQ(diagnosticsOf(sjisFile(kTwoLineNetwork)), Lines{});
  // Plain ASCII is well-formed UTF-8 as well, but must not draw the advice about UTF-8.
  EXPECT_EQ(diagnosticsOf("L\r\nT\r\n5\r\n1\r\nA,,0\r\nE\r\n60\r\nEOF\r\n"), Lines{});
}

TEST(RouteCheckTest, LineEndsOfEveryKindGiveTheSameLinesAndColumns) {
  std::string crlf = sjisFile("線\n甲\n5\n1\nA,,0\nB,,x\nE\n60\nEOF\n");
  std::string lf, cr;
  // Dropping single bytes cannot damage a name: the second byte of a Shift-JIS character is never
  // as low as CR or LF.
  for (char c : crlf) {
    if (c != '\r') lf += c;
    if (c != '\n') cr += c;
  }
  Lines expected = diagnosticsOf(crlf);
  ASSERT_EQ(expected.size(), 1u);
  // Pins the position itself, the "x" on row 6, column 4. Comparing the three results with one
  // another would also pass if all were wrong alike.
  EXPECT_EQ(expected[0].substr(0, 11), "R.DAT:6:4: ");
  EXPECT_EQ(diagnosticsOf(lf), expected);
  EXPECT_EQ(diagnosticsOf(cr), expected);
}

// A file of faults alone: the first hundred are written, then one line with
// the count of the others, and the summary counts them all.
TEST(RouteCheckTest, ErrorsPastAHundredAreCountedInOneClosingLine) {
  // The "x" stands where the mask belongs, so each copy gives exactly one error and reading goes
  // on with the next block.
  const std::string faulty = "線\n甲\n5\nx\nA,,0\nE\n60\n";
  // The good blocks are numbers 51 to 60, between faulty ones, so they are counted only if reading
  // recovers before them. Block 100 is among the last 250 and adds the error for too many lines to
  // its own.
  RouteCheck check = checkRouteData(
      sjisFile(repeated(faulty, 50) + repeated(kGood, 10) + repeated(faulty, 250) + "EOF\n"),
      "R.DAT", citiesOnly({}));
  ASSERT_EQ(check.diagnostics.size(), 101u);
  const Diagnostic& closing = check.diagnostics.back();
  // 300 + 1 errors less the 100 written leave 201. The closing line belongs to no place in the
  // file, so it has neither line nor column.
  EXPECT_EQ(formatDiagnostic(closing),
            "R.DAT: error: エラーがほかに 201 件あります（最初の 100 件だけを示しました）");
  // 300 faulty blocks and the one past 99 lines.
  EXPECT_EQ(errorCount(check.diagnostics), 301);
  // Only blocks read without fault enter the summary.
  EXPECT_EQ(check.lines, 10);
}

// Blocks past the tables' capacity are counted, not kept: many small blocks
// take little more memory than the file itself. Measured in a child, from
// its own high-water mark.
TEST(RouteCheckTest, BlocksPastTheCapacityAreCountedNotKept) {
  if (kAddressSanitizer) {
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside; the high-water mark shows it";
  }
  // Built before the fork, so the child already has the data when it takes its first measurement.
  std::string bytes = sjisFile(repeated(kGood, 100000) + "EOF\n");
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // The high-water mark of a process never falls, so in the test process an earlier, larger test
  // could hide the growth.
  pid_t child = ::fork();
  if (child == 0) {
    struct rusage before, after;
    ::getrusage(RUSAGE_SELF, &before);
    RouteCheck check = checkRouteData(bytes, "R.DAT", citiesOnly({}));
    ::getrusage(RUSAGE_SELF, &after);
    // The line count goes along to prove that the child read the whole file; little growth would
    // mean nothing if it had stopped early.
    long grown[2] = {after.ru_maxrss - before.ru_maxrss, check.lines};
    // The child reports through the pipe and leaves by _exit, so it neither runs the remaining
    // tests nor flushes output buffers copied from the parent.
    ssize_t written = ::write(report[1], grown, sizeof grown);
    ::_exit(written == sizeof grown ? 0 : 1);
  }
  ::close(report[1]);
  long grown[2] = {-1, -1};
  // The parent has closed its own write end, so if the child dies before writing, this read
  // returns 0 and the assertion fails instead of waiting forever.
  ASSERT_EQ(::read(report[0], grown, sizeof grown), static_cast<ssize_t>(sizeof grown));
  ::close(report[0]);
  // Stays -1 if waitpid fails, so the check for 0 fails too.
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(grown[1], 100000);
  // Linux gives ru_maxrss in KiB, so the limit is 64 MiB, or about 671 bytes for each of the
  // 100000 blocks.
  EXPECT_LT(grown[0], 64 * 1024) << "KiB grown for " << bytes.size() << " bytes";
}

}  // namespace
}  // namespace senrok
