// Pieces of the checker's messages, which are UTF-8 while the data is
// Shift-JIS.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "data/railway_tables.h"
#include "text/sjis.h"

namespace senrok {

// A text of the data in Japanese quotes.
inline std::string quoted(std::string_view sjis) { return "「" + sjisToUtf8(sjis) + "」"; }

// A kilometre value in its shortest exact form (366, 513.6).
inline std::string kmText(float km) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, km);
  return std::string(buffer, result.ptr);
}

// Train k by its name, or by its place when it has none.
inline std::string trainLabel(const Line& line, int k) {
  return line.trainName[k].empty() ? std::to_string(k) + "番目の列車"
                                   : "列車" + quoted(line.trainName[k]);
}

inline std::string stationLabel(const Line& line, int s) {
  return "駅" + quoted(line.station[s].placeName);
}

// A UTF-8 file is read as UTF-8 unless a character has no Shift-JIS form.
inline constexpr char kUtf8Advice[] =
    "UTF-8 のファイルですが、Shift-JIS にない文字があるため UTF-8 としては読まれません"
    "（iconv -f UTF-8 -t CP932 で確かめられます）";

}  // namespace senrok
