#include "check/route_check.h"

#include <algorithm>
#include <memory>
#include <new>

#include "check/block_fault.h"
#include "check/check_text.h"
#include "check/findings.h"
#include "check/line_warnings.h"
#include "data/route_grammar.h"
#include "text/data_encoding.h"
#include "text/item_reader.h"
#include "text/sjis.h"

namespace senrok {
namespace {

std::string str(long value) { return std::to_string(value); }

constexpr char kFullWidthComma[] = "\x81\x43";  // ，

// Whether the Shift-JIS `text` holds `character` as a whole character, not
// as the second byte of one and the first of the next.
bool containsCharacter(const Text& text, const char* character) {
  for (size_t i = 0; i < text.size();
       i += isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1) {
    if (text.compare(i, 2, character) == 0) return true;
  }
  return false;
}

class RouteChecker {
 public:
  RouteChecker(std::string_view bytes, const std::string& fileName, const RailwayTables& builtins)
      : bytes_(bytes), builtins_(builtins), reader_(bytes), findings_(reader_.data(), fileName) {}

  RouteCheck run() {
    if (looksLikeUtf8(bytes_)) findings_.warning(0, kUtf8Advice);
    try {
      readAll();
    } catch (const std::bad_alloc&) {
      findings_.error(reader_.itemStart(), "メモリが足りません",
                      LoadError(kOutOfStringSpace, ErrorRegion::routeData, block_));
    }
    // Until every block loads, what the lines share is not known.
    if (findings_.errors() == 0) warnAcrossLines(lines_, builtins_, findings_);
    return result();
  }

 private:
  // The loader's walk over the file, going on after a faulty block.
  void readAll() {
    Text asOf, item;
    try {
      item = readHeading(reader_, asOf);
    } catch (const SenrokError& e) {
      findings_.errorAtEnd("EOF がありません", LoadError(e.number(), ErrorRegion::routeData, 0));
      return;
    }
    std::optional<size_t> tooManyLines;
    for (block_ = 1; item != kEndOfData; ++block_) {
      if (block_ == kMaxLines + 1) {
        tooManyLines = findings_.error(
            reader_.itemStart(),
            "ブロック " + str(block_) + ": 線が" + str(kMaxLines) + "を超えています",
            LoadError(kSubscriptOutOfRange, ErrorRegion::routeData, block_));
      }
      if (!readOneBlock(item)) return;
      try {
        item = reader_.readText();
      } catch (const SenrokError& e) {
        findings_.errorAtEnd("ブロック " + str(block_) + " のあとに EOF がありません",
                             LoadError(e.number(), ErrorRegion::routeData, block_ + 1));
        return;
      }
    }
    if (tooManyLines) findings_[*tooManyLines].message += "（" + str(block_ - 1) + "線）";
  }

  // Reads the block that begins with `item`; false when the file ends in it.
  bool readOneBlock(const Text& item) {
    CheckedLine checked{block_, std::make_unique<Line>(), BlockTrace(), ""};
    try {
      readBlock(reader_, *checked.line, item, &checked.trace);
      checked.prefix = "ブロック " + str(block_) + quoted(checked.line->name) + ": ";
      warnAboutLine(checked, findings_);
      tally(checked);
      // Past the tables' capacity the file is refused, so nothing is looked
      // for across its lines: the blocks after it are only counted.
      if (block_ <= kMaxLines) lines_.push_back(std::move(checked));
      return true;
    } catch (const SenrokError& e) {
      const Line& line = *checked.line;
      BlockFault fault = blockFault(e.number(), line, checked.trace, reader_);
      std::string message = "ブロック " + str(block_) + quoted(line.name) + ": " + fault.message;
      size_t blockStart = checked.trace.offsetOf(BlockPart::lineName);
      if (followsACommentOnItsLine(blockStart)) {
        message +=
            "（注釈の中のカンマのあとが線名として読まれています。カンマのある注釈は \"\" "
            "で囲んでください）";
      }
      // A full-width comma joins items, and the fault shows only later: it
      // is told where the comma is.
      size_t at = reader_.itemStart();
      if (std::optional<size_t> comma = fullWidthCommaBetween(blockStart, at)) {
        at = *comma;
        fault.hint = "全角の「，」があります（" + quoted(itemAt(*comma)) +
                     "）。項目は半角の「,」で区切ってください";
      }
      // The screen names a block only up to the last the tables hold.
      std::optional<LoadError> refusal;
      if (block_ <= kMaxLines)
        refusal = LoadError(e.number(), ErrorRegion::routeData, block_, line.trainName[1]);
      if (e.number() == kInputPastEnd) {
        findings_.errorAtEnd(message, refusal, fault.hint);
        return false;
      }
      findings_.error(at, message, refusal, fault.hint);
      skipRestOfBlock(e.number(), checked.trace);
      return true;
    }
  }

  // Where the first item from `from` up to `to` that holds a full-width
  // comma begins.
  std::optional<size_t> fullWidthCommaBetween(size_t from, size_t to) const {
    ItemReader probe = reader_;  // a copy: a new reader would look through all the data for its end
    probe.restartAt(from);
    try {
      while (probe.offset() < to) {
        Text item = probe.readText();
        if (probe.itemStart() >= to) break;
        if (containsCharacter(item, kFullWidthComma)) return probe.itemStart();
      }
    } catch (const SenrokError&) {
      // the end of the file ends the search
    }
    return std::nullopt;
  }

  Text itemAt(size_t offset) const {
    ItemReader probe = reader_;  // a copy: a new reader would look through all the data for its end
    probe.restartAt(offset);
    return probe.readText();
  }

  // True when the item at `offset` stands on a line that begins with a
  // comment: the text after a comma of the comment.
  bool followsACommentOnItsLine(size_t offset) const {
    std::string_view data = reader_.data();
    size_t start = offset - static_cast<size_t>(findings_.positions().at(offset).column - 1);
    start = std::min(data.find_first_not_of(' ', start), offset);
    return start < offset && data[start] == '\'';
  }

  // Leaves the reader just before the first item of the next block: past
  // the "E" that ends the stations and the speeds after it. A text where a
  // speed belongs is taken as the next block's first item.
  void skipRestOfBlock(ErrorNumber number, const BlockTrace& trace) {
    if (trace.part != BlockPart::speed) {
      reader_.restartAt(reader_.itemStart());  // the item at fault may be the "E"
      try {
        while (true) {
          size_t at = reader_.offset();
          Text item = reader_.readText();
          if (item == kEndOfStations) break;
          if (item == kEndOfData) {
            reader_.restartAt(at);
            return;
          }
        }
      } catch (const SenrokError&) {
        return;  // the end: the missing end of data is told next
      }
    } else if (number == kTypeMismatch) {
      reader_.restartAt(reader_.itemStart());
    }
    while (true) {
      ItemReader probe = reader_;
      try {
        probe.readReal();
      } catch (const SenrokError& e) {
        if (e.number() == kTypeMismatch) return;
      }
      reader_ = probe;
      if (reader_.offset() >= reader_.data().size()) return;
    }
  }

  // What a block read without fault adds to the summary.
  void tally(const CheckedLine& c) {
    const Line& line = *c.line;
    ++totals_.lines;
    totals_.stations += line.stationCount;
    totals_.trains += c.trace.trainCount;
    if (line.stationCount == 0) return;
    float lo = line.station[1].km, hi = lo;
    for (int s = 2; s <= line.stationCount; ++s) {
      lo = std::min(lo, line.station[s].km);
      hi = std::max(hi, line.station[s].km);
    }
    if (hi - lo > totals_.longestKm) {
      totals_.longestKm = hi - lo;
      totals_.longestLine = line.name;
    }
  }

  RouteCheck result() {
    RouteCheck check = std::move(totals_);
    check.diagnostics = findings_.inFileOrder();
    return check;
  }

  std::string_view bytes_;
  const RailwayTables& builtins_;
  ItemReader reader_;
  Findings findings_;
  int block_ = 0;
  std::vector<CheckedLine> lines_;
  RouteCheck totals_;
};

}  // namespace

RouteCheck checkRouteData(std::string_view bytes, const std::string& fileName,
                          const RailwayTables& builtins) {
  return RouteChecker(bytes, fileName, builtins).run();
}

}  // namespace senrok
