#include "check/route_check.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <set>

#include "check/check_text.h"
#include "check/encoding.h"
#include "check/text_position.h"
#include "common/item_reader.h"
#include "common/sjis.h"
#include "data/route_grammar.h"

namespace senrok {
namespace {

using Severity = Diagnostic::Severity;

constexpr size_t kWholeFile = std::numeric_limits<size_t>::max();

std::string u8(std::string_view sjis) { return sjisToUtf8(sjis); }
std::string str(long value) { return std::to_string(value); }

// True for an item the loader would take as a number.
bool isNumberItem(std::string_view bytes) {
  try {
    ItemReader(bytes).readReal();
    return true;
  } catch (const SenrokError& e) {
    return e.number() == kOverflow;
  }
}

bool isMarked(const Station& station) { return (station.sections & (station.sections - 1)) != 0; }

std::string trainLabel(const Line& line, int k) {
  return line.trainName[k].empty() ? str(k) + "番目の列車" : "列車" + quoted(line.trainName[k]);
}

std::string stationLabel(const Line& line, int s) { return "駅" + quoted(line.station[s].placeName); }

// A block read without fault, kept for the checks across lines.
struct GoodBlock {
  int number;
  std::unique_ptr<Line> line;
  BlockTrace trace;
  std::string prefix;
};

struct Finding {
  size_t offset;  // kWholeFile for a fault of the file as a whole
  Diagnostic diagnostic;
};

class RouteChecker {
 public:
  RouteChecker(std::string_view bytes, const std::string& fileName, const RailwayTables& builtins)
      : bytes_(bytes), file_(fileName), builtins_(builtins), reader_(bytes), positions_(reader_.data()) {}

  RouteCheck run() {
    if (looksLikeUtf8(bytes_)) warning(0, kUtf8Advice);
    try {
      readAll();
    } catch (const std::bad_alloc&) {
      error(reader_.itemStart(), blockPrefix_ + "メモリが足りません",
            LoadError(kOutOfStringSpace, ErrorRegion::routeData, block_));
    }
    if (errors_ == 0) checkAcrossLines();
    return result();
  }

 private:
  void readAll() {
    Text asOf, item;
    try {
      item = readHeading(reader_, asOf);
    } catch (const SenrokError& e) {
      errorAtEnd("EOF がありません", LoadError(e.number(), ErrorRegion::routeData, 0));
      return;
    }
    block_ = 1;
    while (item != kEndOfData) {
      size_t start = reader_.itemStart();
      auto line = std::make_unique<Line>();
      BlockTrace trace;
      blockPrefix_ = "ブロック " + str(block_);
      if (block_ == kMaxLines + 1) {
        tooManyLines_ = findings_.size();
        error(start, blockPrefix_ + ": 線が" + str(kMaxLines) + "を超えています",
              LoadError(kSubscriptOutOfRange, ErrorRegion::routeData, block_));
      }
      try {
        readBlock(reader_, *line, item, &trace);
        blockPrefix_ += quoted(line->name) + ": ";
        good_.push_back({block_, std::move(line), std::move(trace), blockPrefix_});
        checkBlock(good_.back());
      } catch (const SenrokError& e) {
        blockPrefix_ += quoted(line->name) + ": ";
        blockFault(e.number(), *line, trace);
        if (e.number() == kInputPastEnd) return;
        skipRestOfBlock(e.number(), trace);
      }
      ++block_;
      try {
        item = reader_.readText();
      } catch (const SenrokError& e) {
        errorAtEnd("ブロック " + str(block_ - 1) + " のあとに EOF がありません",
                   LoadError(e.number(), ErrorRegion::routeData, block_));
        return;
      }
    }
    if (tooManyLines_) {
      findings_[*tooManyLines_].diagnostic.message += "（" + str(block_ - 1) + "線）";
    }
  }

  // The error of the fault at which readBlock stopped.
  void blockFault(ErrorNumber number, const Line& line, const BlockTrace& trace) {
    std::optional<LoadError> refusal;
    if (block_ <= kMaxLines) {
      refusal = LoadError(number, ErrorRegion::routeData, block_, line.trainName[1]);
    }
    std::string message = blockPrefix_ + faultText(number, line, trace);
    if (line.name == kEndOfData) {
      message = blockPrefix_ + "EOF の直前に注釈があるため、EOF が線名として読まれました";
    }
    if (number == kInputPastEnd) {
      errorAtEnd(message, refusal);
    } else {
      error(reader_.itemStart(), message, refusal);
    }
  }

  std::string faultText(ErrorNumber number, const Line& line, const BlockTrace& trace) {
    std::string item = quoted(reader_.itemBytes());
    std::string part = partName(line, trace);
    switch (number) {
      case kInputPastEnd:
        if (trace.part == BlockPart::stationName || trace.part == BlockPart::secondName ||
            trace.part == BlockPart::km) {
          return "駅の並びを終える E がないままファイルが終わっています";
        }
        return part + "がないままファイルが終わっています";
      case kTypeMismatch:
        return part + "が数値ではありません（" + item + "）" + mismatchHint(line, trace);
      case kOverflow:
        if (trace.part == BlockPart::km) return part + "が大きすぎます（" + item + "）";
        return part + "が -32768～32767 の外です（" + item + "）";
      case kDivisionByZero:
        return part + "が0以下です（" + item + "）";
      case kSubscriptOutOfRange:
        switch (trace.part) {
          case BlockPart::kind: return "種別は1～5です（" + item + "）";
          case BlockPart::trainNames: return "列車が" + str(kMaxTrains) + "本を超えています（" + str(countTrains()) + "本）";
          case BlockPart::stationName: {
            int more = countStations(reader_.itemStart()).first;
            return "駅数が" + str(kMaxStations) + "を超えています（" + str(kMaxStations + more) + "駅）";
          }
          default: {
            int more = countStations(trace.offsetOf(BlockPart::stationName, trace.index)).second;
            return "区切り * が" + str(kMaxSections - 1) + "個を超えています（" + str(trace.markCount - 1 + more) + "個）";
          }
        }
      default:
        return part + "が読めません（" + item + "、ERR=" + str(number) + "）";
    }
  }

  std::string partName(const Line& line, const BlockTrace& trace) const {
    switch (trace.part) {
      case BlockPart::lineName: return "線名";
      case BlockPart::trainNames: return "列車名";
      case BlockPart::kind: return "種別";
      case BlockPart::mask: return trainLabel(line, trace.index) + "の区間指定";
      case BlockPart::stationName: return "駅";
      case BlockPart::secondName: return stationLabel(line, trace.index) + "の第二駅名";
      case BlockPart::km: return stationLabel(line, trace.index) + "のキロ程";
      case BlockPart::speed: return "区間" + str(trace.index) + "の速度";
    }
    return "";
  }

  // What most often puts a text where a number belongs.
  std::string mismatchHint(const Line& line, const BlockTrace& trace) const {
    switch (trace.part) {
      case BlockPart::mask:
        return "。列車が" + str(trace.trainCount) + "本なので区間指定も" + str(trace.trainCount) + "個です";
      case BlockPart::km: {
        const Text& second = line.station[trace.index].stationName;
        if (isNumberItem(second) && second != line.station[trace.index].placeName) {
          return "。第二駅名が" + quoted(second) + "です。カンマが一つ足りないようです";
        }
        return "";
      }
      case BlockPart::speed:
        return "。区切り * が" + str(trace.markCount) + "個なので速度は" + str(trace.markCount + 1) + "個です";
      default:
        return "";
    }
  }

  int countTrains() const {
    std::string_view item = reader_.itemBytes();
    int count = 1;
    for (size_t p = item.find(kTrainSeparator); p != std::string_view::npos; p = item.find(kTrainSeparator, p + 2)) {
      ++count;
    }
    return count;
  }

  // Stations and section marks from the station whose first name is at
  // `offset` up to the end of the stations.
  std::pair<int, int> countStations(size_t offset) const {
    ItemReader reader = reader_;
    reader.restartAt(offset);
    int stations = 0, marks = 0;
    try {
      while (true) {
        Text item = reader.readText();
        if (item == kEndOfStations || item == kEndOfData) break;
        marks += contains(reader.readText(), "*");
        reader.readText();
        ++stations;
      }
    } catch (const SenrokError&) {
    }
    return {stations, marks};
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

  void checkBlock(const GoodBlock& b) {
    const Line& line = *b.line;
    const BlockTrace& trace = b.trace;
    for (int s = 2; s <= line.stationCount; ++s) {
      float before = line.station[s - 1].km, here = line.station[s].km;
      if (here > before) continue;
      std::string previous = "前の駅" + quoted(line.station[s - 1].placeName);
      warning(trace.offsetOf(BlockPart::km, s),
              b.prefix + stationLabel(line, s) + "のキロ程" +
                  (here < before ? "が" + previous + "より小さくなっています（" + kmText(before) + " → " + kmText(here) + "）"
                                 : "が" + previous + "と同じです（" + kmText(here) + "）"));
    }
    for (int s = 2; s <= line.stationCount; ++s) {
      for (int t = 1; t < s; ++t) {
        if (line.station[t].stationName != line.station[s].stationName) continue;
        TextPosition first = positions_.at(trace.offsetOf(BlockPart::stationName, t));
        warning(trace.offsetOf(BlockPart::stationName, s),
                b.prefix + "駅" + quoted(line.station[s].stationName) + "がこの線に二度あります（" +
                    str(first.line) + "行目にも）");
        break;
      }
    }
    const int sections = trace.markCount + 1;
    const int all = (1 << sections) - 1;
    for (int k = 1; k <= trace.trainCount; ++k) {
      int mask = static_cast<uint16_t>(line.trainSections[k]);
      std::string what = b.prefix + trainLabel(line, k) + "の区間指定 " + str(line.trainSections[k]);
      if (mask == 0) {
        warning(trace.offsetOf(BlockPart::mask, k), what + " はどの区間も指していません（あとの列車が案内されないことがあります）");
      } else if ((mask & all) == 0) {
        warning(trace.offsetOf(BlockPart::mask, k), what + " はこの線の区間（1～" + str(sections) + "）をどれも指していません");
      } else if (mask & ~all) {
        warning(trace.offsetOf(BlockPart::mask, k), what + " はこの線にない区間を指しています（区間は1～" + str(sections) + "）");
      }
    }
    if (line.stationCount == 0) return;
    std::vector<int> bounds{1};
    for (int s = 1; s <= line.stationCount; ++s) {
      if (isMarked(line.station[s])) bounds.push_back(s);
    }
    bounds.push_back(line.stationCount);
    for (int n = 1; n <= sections; ++n) {
      bool served = false;
      for (int k = 1; k <= trace.trainCount; ++k) served |= (line.trainSections[k] >> (n - 1)) & 1;
      if (served) continue;
      const Text& from = line.station[bounds[static_cast<size_t>(n - 1)]].stationName;
      const Text& to = line.station[bounds[static_cast<size_t>(n)]].stationName;
      warning(trace.offsetOf(BlockPart::speed, n),
              b.prefix + "区間" + str(n) + "（" + u8(from) + "－" + u8(to) + "）を走る列車がありません");
    }
  }

  void checkAcrossLines() {
    std::map<Text, std::set<int>> linesOf;
    for (const GoodBlock& b : good_) {
      for (int s = 1; s <= b.line->stationCount; ++s) linesOf[b.line->station[s].stationName].insert(b.number);
    }
    if (good_.size() >= 2) {
      for (const GoodBlock& b : good_) {
        bool shared = false;
        for (int s = 1; s <= b.line->stationCount && !shared; ++s) {
          shared = linesOf[b.line->station[s].stationName].size() > 1;
        }
        if (!shared) warning(b.trace.offsetOf(BlockPart::lineName), b.prefix + "ほかのどの線とも共通の駅がありません");
      }
    }
    for (int c = 1; c <= kMajorCityCount; ++c) {
      const Text& city = builtins_.majorCity[c];
      if (!city.empty() && !linesOf.count(city)) warning(kWholeFile, "主要都市" + quoted(city) + "がどの線にもありません");
    }
  }

  RouteCheck result() {
    RouteCheck check;
    for (const GoodBlock& b : good_) {
      ++check.lines;
      check.stations += b.line->stationCount;
      check.trains += b.trace.trainCount;
      if (b.line->stationCount == 0) continue;
      float lo = b.line->station[1].km, hi = lo;
      for (int s = 2; s <= b.line->stationCount; ++s) {
        lo = std::min(lo, b.line->station[s].km);
        hi = std::max(hi, b.line->station[s].km);
      }
      if (hi - lo > check.longestKm) {
        check.longestKm = hi - lo;
        check.longestLine = b.line->name;
      }
    }
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    for (Finding& f : findings_) {
      if (f.offset != kWholeFile) {
        TextPosition p = f.offset == reader_.data().size() ? positions_.end() : positions_.at(f.offset);
        f.diagnostic.line = p.line;
        f.diagnostic.column = p.column;
      }
      check.diagnostics.push_back(std::move(f.diagnostic));
    }
    return check;
  }

  void add(Severity severity, size_t offset, std::string message, std::optional<LoadError> refusal) {
    Diagnostic d;
    d.severity = severity;
    d.file = file_;
    d.message = std::move(message);
    d.refusal = std::move(refusal);
    findings_.push_back({offset, std::move(d)});
    if (severity == Severity::error) ++errors_;
  }
  void error(size_t offset, std::string message, std::optional<LoadError> refusal) {
    add(Severity::error, offset, std::move(message), std::move(refusal));
  }
  void errorAtEnd(std::string message, std::optional<LoadError> refusal) {
    error(reader_.data().size(), std::move(message), std::move(refusal));
  }
  void warning(size_t offset, std::string message) { add(Severity::warning, offset, std::move(message), std::nullopt); }

  std::string_view bytes_;
  std::string file_;
  const RailwayTables& builtins_;
  ItemReader reader_;
  TextPositions positions_;
  int block_ = 0;
  std::string blockPrefix_;
  std::vector<GoodBlock> good_;
  std::vector<Finding> findings_;
  std::optional<size_t> tooManyLines_;
  int errors_ = 0;
};

}  // namespace

RouteCheck checkRouteData(std::string_view bytes, const std::string& fileName, const RailwayTables& builtins) {
  return RouteChecker(bytes, fileName, builtins).run();
}

}  // namespace senrok
