/*
 * Reads the table item by item with the loader's own reader, gathering faults in a Findings, then
 * compares the numbers that were read. A number at fault leaves an empty slot, so later brackets
 * keep their index; only the end of the data stops the reading early. The checks for leftover
 * items and for the longest line need a complete table and run only when no error was found. A
 * separate pass beforehand looks for a shifted row, and its hint goes with a table that ends too
 * early or too late.
 */
#include "check/fare_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "check/check_text.h"
#include "check/findings.h"
#include "data/railway_tables.h"
#include "text/data_encoding.h"
#include "text/item_reader.h"

namespace senrok {
namespace {

// A number with the byte offset of its item, so that the comparisons made after the reading can
// still point at it.
struct Number {
  int16_t value;
  size_t offset;
};

// Whether a number item the loader takes is written as a whole number.
bool isWholeText(std::string_view text) {
  // The sign is skipped, and at least one digit must follow: "-5" passes, "-", "1.5" and an empty
  // item do not.
  size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return start < text.size() &&
         text.find_first_not_of("0123456789", start) == std::string_view::npos;
}

// The first line with other than two items, when items follow it: the
// line from which the table is shifted. Empty when there is none.
std::string shiftedLineHint(std::string_view data, const TextPositions& positions) {
  ItemReader reader(data);
  int line = 0, items = 0;
  size_t lineStart = 0;
  try {
    while (true) {
      reader.readText();
      int at = positions.at(reader.itemStart()).line;
      if (at != line) {
        if (line > 0 && items != 2) break;
        line = at;
        items = 0;
        lineStart = reader.itemStart();
      }
      ++items;
    }
  } catch (const SenrokError&) {
    return "";  // the last line may be short: the table just ends there
  }
  std::string_view text = data.substr(lineStart);
  text = text.substr(0, text.find_first_of("\r\n"));
  // The advice on separators needs two commas or more in the row: "100,1,690" gets it, "180.3080"
  // does not.
  return std::to_string(line) + "行目" + quoted(text) + "の数が" + std::to_string(items) +
         "個です（どの行も「上限キロ,運賃」の2個）。ここから後の段がずれて読まれます" +
         (text.find(',') != text.rfind(',') ? "。数の中に桁区切りのカンマは書けません" : "");
}

}  // namespace

Diagnostics checkFareTable(std::string_view bytes, const std::string& fileName, float longestKm,
                           const Text& longestLine) {
  ItemReader reader(bytes);
  // The reader's offsets are used as offsets into reader.data(), so the findings have to be built
  // on those same bytes.
  Findings findings(reader.data(), fileName);
  if (looksLikeUtf8(bytes)) findings.warning(0, kUtf8Advice);
  const std::string shifted = shiftedLineHint(reader.data(), findings.positions());

  // The loader's reading: a limit and a fare for each bracket, in order.
  std::vector<std::optional<Number>> limits, fares;
  // Even items are limits and odd ones fares: i = 31 is the fare of bracket 31 / 2 + 1 = 16.
  for (int i = 0; i < 2 * kFareBrackets; ++i) {
    bool isLimit = i % 2 == 0;
    std::string what = std::to_string(i / 2 + 1) + "段目の" + (isLimit ? "上限キロ" : "運賃");
    std::optional<Number> number;
    try {
      // Braces evaluate left to right, so itemStart() is asked after readWhole() and gives the
      // start of this number.
      number = Number{reader.readWhole(), reader.itemStart()};
      if (!isWholeText(reader.itemBytes())) {
        findings.warning(
            reader.itemStart(),
            what + "が整数ではありません（" + quoted(reader.itemBytes()) + "は " +
                std::to_string(number->value) + " と読まれます）",
            reader.itemBytes().find('.') != std::string_view::npos
                ? "カンマ「,」のつもりのピリオド「.」なら、ここから後の段がずれて読まれます"
                : "");
      }
    } catch (const SenrokError& e) {
      LoadError refusal(e.number(), ErrorRegion::fareTable);
      if (e.number() == kInputPastEnd) {
        findings.errorAtEnd(what + "がないままファイルが終わっています（数は" +
                                std::to_string(2 * kFareBrackets) + "個、" + std::to_string(i) +
                                "個しかありません）",
                            refusal, shifted);
        // Nothing is pushed for the missing number, so limits can be one longer than fares: five
        // numbers give three limits and two fares.
        break;
      }
      findings.error(
          reader.itemStart(),
          what +
              (e.number() == kOverflow ? "が -32768～32767 の外です（" : "が整数ではありません（") +
              quoted(reader.itemBytes()) + "）",
          refusal);
    }
    (isLimit ? limits : fares).push_back(number);
  }
  // What follows the last bracket is never read.
  if (findings.errors() == 0) {
    // Empty items are passed over; `first` keeps the start of the first one that holds something.
    int left = 0;
    size_t first = 0;
    try {
      while (true) {
        if (!reader.readText().empty() && left++ == 0) first = reader.itemStart();
      }
    } catch (const SenrokError&) {
      // the end of the file
    }
    if (left > 0) {
      findings.warning(first,
                       std::to_string(kFareBrackets) + "段のあとに読まれない項目が " +
                           std::to_string(left) + " 個あります",
                       shifted);
    }
  }

  // Limits must grow strictly, while a fare in the loop below may equal the one before. A pair
  // with an unread number is skipped.
  for (size_t r = 1; r < limits.size(); ++r) {
    const auto &before = limits[r - 1], &here = limits[r];
    if (!before || !here || here->value > before->value) continue;
    findings.warning(here->offset, std::to_string(r + 1) + "段目の上限キロ " +
                                       std::to_string(here->value) + " が前の段（" +
                                       std::to_string(before->value) + "）より大きくありません");
  }
  for (size_t r = 1; r < fares.size(); ++r) {
    const auto &before = fares[r - 1], &here = fares[r];
    if (!before || !here || here->value >= before->value) continue;
    findings.warning(here->offset, std::to_string(r + 1) + "段目の運賃 " +
                                       std::to_string(here->value) + " 円が前の段（" +
                                       std::to_string(before->value) + " 円）より安くなっています");
  }
  // A distance has a fare when some limit is not below it.
  if (findings.errors() == 0 && longestKm > 0) {
    // No errors means that every slot is filled, so each limit can be dereferenced. The greatest
    // is sought because limits out of order are only a warning and the last need not be the
    // highest.
    int16_t greatest = limits[0]->value;
    for (const auto& limit : limits) greatest = std::max(greatest, limit->value);
    if (static_cast<float>(greatest) < longestKm) {
      findings.warning(limits.back()->offset,
                       "運賃表が " + std::to_string(greatest) + " km で終わり、最長の線" +
                           quoted(longestLine) + "の " + kmText(longestKm) +
                           " km に届きません（それより長い乗車には運賃が出ません）");
    }
  }
  return findings.inFileOrder();
}

}  // namespace senrok
