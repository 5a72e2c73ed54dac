#include "check/fare_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "check/check_text.h"
#include "check/encoding.h"
#include "check/text_position.h"
#include "common/item_reader.h"
#include "common/sjis.h"
#include "data/railway_tables.h"

namespace senrok {

Diagnostics checkFareTable(std::string_view bytes, const std::string& fileName, float longestKm,
                           const Text& longestLine) {
  Diagnostics out;
  ItemReader reader(bytes);
  TextPositions positions(reader.data());
  auto add = [&](Diagnostic::Severity severity, TextPosition at, std::string message, ErrorNumber number = kNoError) {
    Diagnostic d;
    d.severity = severity;
    d.file = fileName;
    d.line = at.line;
    d.column = at.column;
    d.message = std::move(message);
    if (severity == Diagnostic::Severity::error) d.refusal = LoadError(number, ErrorRegion::fareTable);
    out.push_back(std::move(d));
  };
  if (looksLikeUtf8(bytes)) {
    add(Diagnostic::Severity::warning, {1, 1}, kUtf8Advice);
  }

  struct Limit {
    int16_t km;
    size_t offset;
  };
  std::vector<std::optional<Limit>> limits;
  bool faulty = false;
  for (int i = 0; i < 2 * kFareBrackets; ++i) {
    int r = i / 2 + 1;
    std::string what = std::to_string(r) + "段目の" + (i % 2 == 0 ? "上限キロ" : "運賃");
    try {
      int16_t value = reader.readWhole();
      if (i % 2 == 0) limits.push_back(Limit{value, reader.itemStart()});
      continue;
    } catch (const SenrokError& e) {
      faulty = true;
      std::string item = quoted(reader.itemBytes());
      if (e.number() == kInputPastEnd) {
        add(Diagnostic::Severity::error, positions.end(),
            what + "がないままファイルが終わっています（数は" + std::to_string(2 * kFareBrackets) + "個、" +
                std::to_string(i) + "個しかありません）",
            e.number());
        break;
      }
      add(Diagnostic::Severity::error, positions.at(reader.itemStart()),
          what + (e.number() == kOverflow ? "が -32768～32767 の外です（" : "が整数ではありません（") + item + "）",
          e.number());
    }
    if (i % 2 == 0) limits.push_back(std::nullopt);
  }

  for (size_t r = 1; r < limits.size(); ++r) {
    const auto &before = limits[r - 1], &here = limits[r];
    if (!before || !here || here->km > before->km) continue;
    add(Diagnostic::Severity::warning, positions.at(here->offset),
        std::to_string(r + 1) + "段目の上限キロ " + std::to_string(here->km) + " が前の段（" +
            std::to_string(before->km) + "）より大きくありません");
  }
  // A distance finds a bracket when some limit is not below it.
  if (!faulty && longestKm > 0) {
    int16_t greatest = limits[0]->km;
    for (const auto& limit : limits) greatest = std::max(greatest, limit->km);
    if (static_cast<float>(greatest) < longestKm) {
      add(Diagnostic::Severity::warning, positions.at(limits.back()->offset),
          "運賃表が " + std::to_string(greatest) + " km で終わり、最長の線" + quoted(longestLine) + "の " +
              kmText(longestKm) + " km に届きません（それより長い乗車には運賃が出ません）");
    }
  }
  return out;
}

}  // namespace senrok
