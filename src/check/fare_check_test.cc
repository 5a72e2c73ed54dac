#include "check/fare_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "text/sjis.h"
#include "shell/check_command.h"

namespace senrok {
namespace {

using Lines = std::vector<std::string>;

// 106 rows "3r,100+10r" with CR LF; `change` may rewrite row r.
std::string fareRows(const std::function<std::string(int, std::string)>& change = nullptr) {
  std::string rows;
  for (int r = 1; r <= 106; ++r) {
    std::string row = std::to_string(3 * r) + "," + std::to_string(100 + 10 * r);
    rows += (change ? change(r, row) : row) + "\r\n";
  }
  return rows;
}

Lines diagnosticsOf(const std::string& bytes, float longestKm = 0) {
  Lines lines;
  for (const Diagnostic& d : checkFareTable(bytes, "F.DAT", longestKm, sj("長線"))) {
    lines.push_back(formatDiagnostic(d));
  }
  return lines;
}

const std::string kRefused = "［UNCHIN.DATファイルがありません。］";

TEST(FareCheckTest, EveryNumberAtFaultAndAShortTable) {
  EXPECT_EQ(diagnosticsOf(fareRows()), Lines{});
  EXPECT_EQ(diagnosticsOf(fareRows([](int r, std::string row) {
              return r == 5 ? "1x,150" : r == 9 ? "27,40000" : row;
            })),
            (Lines{"F.DAT:5:1: error: 5段目の上限キロが整数ではありません（「1x」）" + kRefused,
                   "F.DAT:9:4: error: 9段目の運賃が -32768～32767 の外です（「40000」）" + kRefused}));
  EXPECT_EQ(diagnosticsOf("3,150\r\n6,190\r\n10"),
            (Lines{"F.DAT:3:3: error: 3段目の運賃がないままファイルが終わっています（数は212個、5個しかありません）" + kRefused}));
}

TEST(FareCheckTest, LimitsThatDoNotGrowAndATableShortOfTheLongestLine) {
  EXPECT_EQ(diagnosticsOf(fareRows([](int r, std::string row) { return r == 10 ? "27,200" : row; })),
            (Lines{"F.DAT:10:1: warning: 10段目の上限キロ 27 が前の段（27）より大きくありません"}));
  // The last limit is 318 km; a distance equal to it still has its fare.
  EXPECT_EQ(diagnosticsOf(fareRows(), 318.0f), Lines{});
  EXPECT_EQ(diagnosticsOf(fareRows(), 318.5f),
            (Lines{"F.DAT:106:1: warning: 運賃表が 318 km で終わり、最長の線「長線」の 318.5 km に届きません"
                   "（それより長い乗車には運賃が出ません）"}));
}

}  // namespace
}  // namespace senrok
