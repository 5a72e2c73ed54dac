/*
 * Gathers diagnostics into one list: first the file's own faults, then names compared in Shift-JIS
 * with the stations, sorted together by line, with the dictionary note last.
 */
#include "check/readings_check.h"

#include <algorithm>

#include "text/sjis.h"

namespace senrok {

Diagnostics checkReadingsFile(const ReadingsFile& file, const std::string& fileName,
                              const std::vector<Text>* stationNames, bool dictionary) {
  Diagnostics all;
  auto add = [&](Diagnostic::Severity severity, int line, int column, std::string message) {
    Diagnostic d;
    d.severity = severity;
    d.file = fileName;
    d.line = line;
    d.column = column;
    d.message = std::move(message);
    all.push_back(std::move(d));
  };
  for (const ReadingsFault& f : file.faults) {
    add(f.error ? Diagnostic::Severity::error : Diagnostic::Severity::warning, f.line, f.column,
        f.message);
  }
  if (stationNames) {
    for (const ReadingsEntry& e : file.entries) {
      std::optional<Text> name = utf8ToSjis(e.name);
      // A name with no Shift-JIS form can match no station, so it gets the same warning as an
      // absent one.
      if (!name ||
          std::find(stationNames->begin(), stationNames->end(), *name) == stationNames->end()) {
        add(Diagnostic::Severity::warning, e.line, 1,
            "「" + e.name + "」という駅は路線データにありません");
      }
    }
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  if (!dictionary) {
    add(Diagnostic::Severity::note, 0, 0,
        "読みの辞書（MeCab と IPAdic）がないので、駅名の読みはこのファイルのものだけです");
  }
  return all;
}

}  // namespace senrok
