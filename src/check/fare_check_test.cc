/*
 * Runs checkFareTable on tables generated here or altered from the bundled one and compares the
 * formatted lines, which pins wording, position and order together. A table is built as a string,
 * with one row rewritten where a fault is wanted, and passed through diagnosticsOf.
 */
#include "check/fare_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "check/diagnostic.h"
#include "support/file_bytes.h"
#include "text/sjis.h"

namespace senrok {
namespace {

using Lines = std::vector<std::string>;

// 106 rows "3r,100+10r" with CR LF; `change` may rewrite row r.
std::string fareRows(const std::function<std::string(int, std::string)>& change = nullptr) {
  // Row 5 is "15,150". Limits rise by 3 and fares by 10, so the unchanged table draws no warning.
  std::string rows;
  for (int r = 1; r <= 106; ++r) {
    std::string row = std::to_string(3 * r) + "," + std::to_string(100 + 10 * r);
    rows += (change ? change(r, row) : row) + "\r\n";
  }
  return rows;
}

// The default distance of 0 turns off the comparison with the longest line.
Lines diagnosticsOf(const std::string& bytes, float longestKm = 0) {
  Lines lines;
  for (const Diagnostic& d : checkFareTable(bytes, "F.DAT", longestKm, sj("長線"))) {
    lines.push_back(formatDiagnostic(d));
  }
  return lines;
}

// The ending of each error line here; warnings carry no refusal and end without it.
const std::string kRefused = "［UNCHIN.DATファイルがありません。］";

TEST(FareCheckTest, EveryNumberAtFaultAndAShortTable) {
  EXPECT_EQ(diagnosticsOf(fareRows()), Lines{});
  // Both faults come from one run, since reading goes on after an error. The second is at column 4
  // because "27," takes three bytes.
  EXPECT_EQ(
      diagnosticsOf(fareRows([](int r, std::string row) {
        return r == 5 ? "1x,150" : r == 9 ? "27,40000" : row;
      })),
      (Lines{"F.DAT:5:1: error: 5段目の上限キロが整数ではありません（「1x」）" + kRefused,
             "F.DAT:9:4: error: 9段目の運賃が -32768～32767 の外です（「40000」）" + kRefused}));
  // The third row has a limit but no fare, and the data ends without a line end, so the position
  // is just past "10".
  EXPECT_EQ(diagnosticsOf("3,150\r\n6,190\r\n10"),
            (Lines{"F.DAT:3:3: error: "
                   "3段目の運賃がないままファイルが終わっています（数は212個、5個しかありません）" +
                   kRefused}));
}

TEST(FareCheckTest, LimitsThatDoNotGrowAndATableShortOfTheLongestLine) {
  // Row 9 already has the limit 3 * 9 = 27, so row 10 repeats it; its fare of 200 is the usual
  // one.
  EXPECT_EQ(
      diagnosticsOf(fareRows([](int r, std::string row) { return r == 10 ? "27,200" : row; })),
      (Lines{"F.DAT:10:1: warning: 10段目の上限キロ 27 が前の段（27）より大きくありません"}));
  // The last limit is 318 km; a distance equal to it still has its fare.
  EXPECT_EQ(diagnosticsOf(fareRows(), 318.0f), Lines{});
  EXPECT_EQ(
      diagnosticsOf(fareRows(), 318.5f),
      (Lines{
          "F.DAT:106:1: warning: 運賃表が 318 km で終わり、最長の線「長線」の 318.5 km に届きません"
          "（それより長い乗車には運賃が出ません）"}));
}

// The bundled table with row `row` rewritten.
std::string bundledTableWith(int row, const std::string& text) {
  // getline removes only the LF and leaves the CR in `line`, which is why the rewritten row adds
  // its own "\r".
  std::string table = fileBytes(std::string(SENROK_SOURCE_DIR) + "/examples/UNCHIN.DAT"), rows;
  std::istringstream in(table);
  int r = 0;
  for (std::string line; std::getline(in, line);) rows += (++r == row ? text + "\r" : line) + "\n";
  return rows;
}

TEST(FareCheckTest, ATableShiftedByAThousandsSeparatorOrAPointIsToldAtItsLine) {
  // 100,1690 written 100,1,690: every later bracket takes the next number.
  EXPECT_EQ(diagnosticsOf(bundledTableWith(16, "100,1,690")),
            (Lines{"F.DAT:16:5: warning: 16段目の運賃 1 円が前の段（1520 円）より安くなっています",
                   "F.DAT:106:6: warning: 106段のあとに読まれない項目が 1 "
                   "個あります。16行目「100,1,690」の数が3個です"
                   "（どの行も「上限キロ,運賃」の2個）。ここから後の段がずれて読まれます。"
                   "数の中に桁区切りのカンマは書けません"}));
  // 180,3080 written 180.3080: read as 180, and the table runs short.
  Lines point = diagnosticsOf(bundledTableWith(20, "180.3080"));
  // The period joins two numbers into one, leaving 211, so the last fare is the one that is
  // missing.
  ASSERT_EQ(point.size(), 3u);
  EXPECT_EQ(point[0],
            "F.DAT:20:1: warning: 20段目の上限キロが整数ではありません（「180.3080」は 180 "
            "と読まれます）。"
            "カンマ「,」のつもりのピリオド「.」なら、ここから後の段がずれて読まれます");
  EXPECT_EQ(
      point[2],
      "F.DAT:106:11: error: 106段目の運賃がないままファイルが終わっています（数は212個、211個しか"
      "ありません）。20行目「180.3080」の数が1個です（どの行も「上限キロ,運賃」の2個）。"
      "ここから後の段がずれて読まれます" +
          kRefused);
}

}  // namespace
}  // namespace senrok
