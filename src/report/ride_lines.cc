#include "report/ride_lines.h"

#include <bit>

#include "common/mask.h"
#include "common/numbers.h"
#include "common/short_copy.h"
#include "common/sjis.h"
#include "data/fare.h"
#include "data/stretch.h"

namespace senrok {
namespace {

// Made on first use, so that nothing is converted before it is needed.
struct Words {
  Phrase via{"経由の"};
  Phrase by{"にて"};
  Phrase trainsBy{"号にて"};
  Phrase dash{"－"};
  Phrase between{"間は、"};
  Phrase distance{"距離は"};
  Phrase duration{"所要時間は約"};
  Phrase fare{"運賃は"};
  Phrase yen{"円"};
  Phrase separator{"・"};
};

const Words& words() {
  static const Words w;
  return w;
}

// A short line put together in both forms on the stack, so that it goes
// out in one piece.
class ShortLine {
 public:
  void add(const Phrase& phrase) { add(phrase.sjis, phrase.utf8); }
  void addAscii(std::string_view ascii) { add(ascii, ascii); }
  // False once a piece did not fit.
  bool whole() const { return whole_; }
  BothForms forms() const { return {{sjis_, sjisUsed_}, {utf8_, utf8Used_}}; }

 private:
  void add(std::string_view sjis, std::string_view utf8) {
    if (sjis.size() > sizeof sjis_ - sjisUsed_ || utf8.size() > sizeof utf8_ - utf8Used_) {
      whole_ = false;
      return;
    }
    copyShort(sjis_ + sjisUsed_, sjis.data(), sjis.size());
    copyShort(utf8_ + utf8Used_, utf8.data(), utf8.size());
    sjisUsed_ += sjis.size();
    utf8Used_ += utf8.size();
  }

  char sjis_[160];
  char utf8_[192];
  size_t sjisUsed_ = 0, utf8Used_ = 0;
  bool whole_ = true;
};

}  // namespace

RideWriter::RideWriter(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches), lines_(static_cast<size_t>(tables.lineCount)) {
  const Words& w = words();
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& l = tables.line[L];
    LinePieces& pieces = lines_[static_cast<size_t>(L - 1)];
    pieces.opening = keep(l.kind != kKindShinkansen ? l.name + w.via.sjis + tables.kindName[l.kind] : l.name);
    for (int k = 1; k <= kMaxTrains; ++k) pieces.train[static_cast<size_t>(k)] = keep(w.separator.sjis + l.trainName[k]);
  }
}

RideWriter::Piece RideWriter::keep(const Text& sjis) {
  // Longer than any name a person gives a line or a train.
  constexpr size_t kLongest = 64;
  if (sjis.size() > kLongest) return {};
  Piece piece{static_cast<uint32_t>(sjis_.size()), static_cast<uint32_t>(utf8_.size()), 0, 0, true};
  sjis_ += sjis;
  appendSjisAsUtf8(utf8_, sjis);
  piece.sjisSize = static_cast<uint32_t>(sjis_.size()) - piece.sjisAt;
  piece.utf8Size = static_cast<uint32_t>(utf8_.size()) - piece.utf8At;
  return piece;
}

BothForms RideWriter::forms(const Piece& piece, size_t skipSjis, size_t skipUtf8) const {
  return {std::string_view(sjis_).substr(piece.sjisAt + skipSjis, piece.sjisSize - skipSjis),
          std::string_view(utf8_).substr(piece.utf8At + skipUtf8, piece.utf8Size - skipUtf8)};
}

void RideWriter::writeDescription(Sink& sink, const Leg& leg) const {
  const Words& w = words();
  const Line& l = tables_.line[leg.line.value];
  const LinePieces& pieces = lines_[static_cast<size_t>(leg.line.value - 1)];
  if (pieces.opening.kept) {
    sink.part(forms(pieces.opening));
  } else {
    sink.part(l.name);
    if (l.kind != kKindShinkansen) {
      sink.part(w.via);
      sink.part(tables_.kindName[l.kind]);
    }
  }
  TrainSlots slots = stretches_.trainSlots(leg.line.value, leg.board.value, leg.alight.value);
  // "号" follows the trains' text unless that is empty.
  bool wroteTrains = (slots & (slots - 1)) != 0;  // a separator at least
  for (bool first = true; slots != 0; slots &= slots - 1, first = false) {
    int k = std::countr_zero(slots) + 1;
    const Piece& train = pieces.train[static_cast<size_t>(k)];
    if (train.kept) {
      // The first train goes without the separator in front of it.
      sink.part(first ? forms(train, w.separator.sjis.size(), w.separator.utf8.size()) : forms(train));
    } else {
      if (!first) sink.part(w.separator);
      sink.part(l.trainName[k]);
    }
    wroteTrains = wroteTrains || !l.trainName[k].empty();
  }
  sink.part(wroteTrains ? w.trainsBy : w.by);
}

void RideWriter::printRideLine(Sink& sink, const Leg& leg) const {
  const Words& w = words();
  sink.part(boardingStation(tables_, leg).stationName);
  sink.part(w.dash);
  sink.part(alightingStation(tables_, leg).stationName);
  sink.part(w.between);
  writeDescription(sink, leg);
  sink.endLine();
}

HoursMinutes hoursAndMinutes(float hours) {
  int h = floorToInt(hours);
  int m = realToInt((hours - static_cast<float>(h)) * 60.0f);
  if (m > 59) {
    h += 1;
    m -= 60;
  }
  return {h, m};
}

void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours) {
  const Words& w = words();
  const ReportMasks& masks = reportMasks();
  HoursMinutes time = hoursAndMinutes(hours);
  // Every journey has this line: where the numbers go the masks' quick
  // way, it is put together once and goes out whole.
  char numbers[96];
  char* kmEnd = masks.distance.writeInPlace(numbers, sizeof numbers, {km});
  char* timeEnd = kmEnd ? masks.time.writeInPlace(kmEnd, static_cast<size_t>(numbers + sizeof numbers - kmEnd),
                                                  {time.hours, time.minutes})
                        : nullptr;
  ShortLine line;
  if (timeEnd) {
    line.add(w.distance);
    line.addAscii({numbers, static_cast<size_t>(kmEnd - numbers)});
    line.add(w.duration);
    line.addAscii({kmEnd, static_cast<size_t>(timeEnd - kmEnd)});
  }
  if (timeEnd && line.whole()) {
    sink.line(line.forms(), kMagenta);
  } else {
    sink.part(w.distance, kMagenta);
    sink.part(masks.distance, {km});
    sink.part(w.duration);
    sink.part(masks.time, {time.hours, time.minutes});
    sink.endLine();
  }
  if (tables.hasFares) printFare(sink, tables, km);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  if (!yen) return;
  sink.part(words().fare, kRed);
  sink.part(reportMasks().fare, {static_cast<int>(*yen)});
  sink.line(words().yen);
}

}  // namespace senrok
