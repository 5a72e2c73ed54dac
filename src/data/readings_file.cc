/*
 * Cuts the bytes into lines and each line at its tabs, collecting entries and faults side by side
 * in one pass. A fault drops at most its reading or its line, and the pass goes on. Lines are
 * counted before comments are skipped, so the reported numbers match the file.
 */
#include "data/readings_file.h"

#include <algorithm>
#include <map>

#include "text/character_cells.h"
#include "text/text.h"
#include "text/utf8.h"

namespace senrok {
namespace {

// The hiragana letters, and the long-vowel mark ー, which lies in the katakana block.
bool isReadingCharacter(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || c == 0x30FC; }

}  // namespace

ReadingsFile parseReadingsFile(std::string_view bytes) {
  ReadingsFile file;
  std::map<std::string, int> firstLine;
  int lineNumber = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    std::string_view line =
        bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? bytes.size() : end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
      line.remove_prefix(3);  // a byte order mark
    if (line.empty() || line.front() == '#') continue;
    auto fault = [&](int column, bool error, std::string message) {
      file.faults.push_back({lineNumber, column, error, std::move(message)});
    };
    if (!isWellFormedUtf8(line)) {
      fault(1, true, "UTF-8 ではありません");
      continue;
    }
    std::vector<std::string_view> fields = tabFields(line);
    ReadingsEntry entry{lineNumber, std::string(fields[0]), {}};
    // Screen column of the first reading: the name's width, one cell for the tab, and counting
    // from 1. A name of two full-width characters takes 4 cells, so its reading starts at column
    // 6.
    int column = fixedCellsOfUtf8(fields[0]) + 2;
    for (size_t f = 1; f < fields.size(); column += fixedCellsOfUtf8(fields[f]) + 1, ++f) {
      std::u32string reading = codePointsOf(fields[f]);
      if (reading.empty()) continue;  // two tabs in a row
      if (!std::all_of(reading.begin(), reading.end(), isReadingCharacter)) {
        fault(column, true, "読み「" + std::string(fields[f]) + "」がひらがなではありません");
      } else if (std::find(entry.readings.begin(), entry.readings.end(), fields[f]) !=
                 entry.readings.end()) {
        fault(column, false, "読み「" + std::string(fields[f]) + "」が二度あります");
      } else {
        entry.readings.emplace_back(fields[f]);
      }
    }
    if (entry.name.empty()) {
      fault(1, true, "駅名がありません");
      continue;
    }
    // With no reading the column was not advanced, so one less points just past the name.
    if (fields.size() < 2) {
      fault(column - 1, true,
            "「" + entry.name + "」に読みがありません（駅名と読みはタブで区切ります）");
      continue;
    }
    // emplace keeps the earlier value, so a third occurrence also refers to the first line.
    auto [seen, fresh] = firstLine.emplace(entry.name, lineNumber);
    if (!fresh) {
      fault(1, false,
            "「" + entry.name + "」は " + std::to_string(seen->second) + " 行目にもあります");
    }
    if (!entry.readings.empty()) file.entries.push_back(std::move(entry));
  }
  return file;
}

}  // namespace senrok
