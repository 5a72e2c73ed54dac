#include "check/fare_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "check/check_text.h"
#include "check/encoding.h"
#include "check/findings.h"
#include "text/item_reader.h"
#include "data/railway_tables.h"

namespace senrok {
namespace {

struct Limit {
  int16_t km;
  size_t offset;
};

}  // namespace

Diagnostics checkFareTable(std::string_view bytes, const std::string& fileName, float longestKm,
                           const Text& longestLine) {
  ItemReader reader(bytes);
  Findings findings(reader.data(), fileName);
  if (looksLikeUtf8(bytes)) findings.warning(0, kUtf8Advice);

  // The loader's reading: a limit and a fare for each bracket, in order.
  std::vector<std::optional<Limit>> limits;
  for (int i = 0; i < 2 * kFareBrackets; ++i) {
    bool isLimit = i % 2 == 0;
    std::string what = std::to_string(i / 2 + 1) + "段目の" + (isLimit ? "上限キロ" : "運賃");
    std::optional<Limit> limit;
    try {
      limit = Limit{reader.readWhole(), reader.itemStart()};
    } catch (const SenrokError& e) {
      LoadError refusal(e.number(), ErrorRegion::fareTable);
      if (e.number() == kInputPastEnd) {
        findings.errorAtEnd(what + "がないままファイルが終わっています（数は" + std::to_string(2 * kFareBrackets) +
                                "個、" + std::to_string(i) + "個しかありません）",
                            refusal);
        break;
      }
      findings.error(reader.itemStart(),
                     what + (e.number() == kOverflow ? "が -32768～32767 の外です（" : "が整数ではありません（") +
                         quoted(reader.itemBytes()) + "）",
                     refusal);
    }
    if (isLimit) limits.push_back(limit);
  }

  for (size_t r = 1; r < limits.size(); ++r) {
    const auto &before = limits[r - 1], &here = limits[r];
    if (!before || !here || here->km > before->km) continue;
    findings.warning(here->offset, std::to_string(r + 1) + "段目の上限キロ " + std::to_string(here->km) +
                                       " が前の段（" + std::to_string(before->km) + "）より大きくありません");
  }
  // A distance has a fare when some limit is not below it.
  if (findings.errors() == 0 && longestKm > 0) {
    int16_t greatest = limits[0]->km;
    for (const auto& limit : limits) greatest = std::max(greatest, limit->km);
    if (static_cast<float>(greatest) < longestKm) {
      findings.warning(limits.back()->offset,
                       "運賃表が " + std::to_string(greatest) + " km で終わり、最長の線" + quoted(longestLine) + "の " +
                           kmText(longestKm) + " km に届きません（それより長い乗車には運賃が出ません）");
    }
  }
  return findings.inFileOrder();
}

}  // namespace senrok
