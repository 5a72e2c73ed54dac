#include "report/ride_lines.h"

#include <bit>

#include "text/mask.h"
#include "text/numbers.h"
#include "text/short_copy.h"
#include "text/sjis.h"
#include "data/fare.h"
#include "data/stretch.h"

namespace senrok {

// Made on first use, so that nothing is converted before it is needed.
struct RideWords {
  Phrase via{"経由の"};
  Phrase by{"にて"};
  Phrase trainsBy{"号にて"};
  Phrase dash{"－"};
  Phrase between{"間は、"};
  // "距離は", the distance, "所要時間は約" and the time.
  Mask totals{sj("距離は") + Text(kDistanceMask) + sj("所要時間は約") + Text(kTimeMask)};
  Phrase fare{"運賃は"};
  Phrase yen{"円"};
  Phrase separator{"・"};
};

namespace {

const RideWords& words() {
  static const RideWords w;
  return w;
}

void putTotals(Sink& sink, const RailwayTables& tables, const RideWords& w, float km, float hours) {
  HoursMinutes time = hoursAndMinutes(hours);
  sink.line(w.totals, {km, time.hours, time.minutes}, kMagenta);
  if (tables.hasFares) printFare(sink, tables, km);
}

}  // namespace

RideWriter::RideWriter(const RailwayTables& tables, const StretchIndex& stretches)
    : tables_(tables), stretches_(stretches), words_(words()),
      lines_(static_cast<size_t>(tables.lineCount)) {
  // Longer than any name a person gives a line or a train; its UTF-8
  // form, at most three bytes for each byte, still fits the piece.
  constexpr size_t kLongest = 64;
  auto keep = [&](Piece& piece, const Text& sjis) {
    if (sjis.size() > kLongest) return;
    piece.sjisAt = static_cast<uint32_t>(sjis_.size());
    piece.utf8At = static_cast<uint32_t>(utf8_.size());
    sjis_ += sjis;
    appendSjisAsUtf8(utf8_, sjis);
    piece.sjisSize = static_cast<uint8_t>(sjis_.size() - piece.sjisAt);
    piece.utf8Size = static_cast<uint8_t>(utf8_.size() - piece.utf8At);
    piece.kept = true;
  };
  for (int L = 1; L <= tables.lineCount; ++L) {
    const Line& l = tables.line[L];
    LinePieces& pieces = lines_[static_cast<size_t>(L - 1)];
    // The name and the kind go out as one text only where the name's last
    // character cannot take the first byte of "経由の".
    if (l.kind == kKindShinkansen) {
      keep(pieces.opening, l.name);
      pieces.openingJoins = pieces.opening.kept && endsWhole(l.name);
    } else if (endsWhole(l.name)) {
      keep(pieces.opening, l.name + words_.via.sjis + tables.kindName[l.kind]);
      pieces.openingJoins = pieces.opening.kept && endsWhole(tables.kindName[l.kind]);
    }
    for (int k = 1; k <= kMaxTrains; ++k) {
      Piece& train = pieces.train[static_cast<size_t>(k)];
      keep(train, words_.separator.sjis + l.trainName[k]);
      if (train.kept && endsWhole(l.trainName[k])) pieces.trainsJoining |= TrainSlots{1} << (k - 1);
    }
  }
  // The stores are read only from now on: no room to spare.
  sjis_.shrink_to_fit();
  utf8_.shrink_to_fit();
}

void RideWriter::writeDescription(Sink& sink, const Leg& leg) const {
  const RideWords& w = words_;
  const Line& l = tables_.line[leg.line.value];
  const LinePieces& pieces = lines_[static_cast<size_t>(leg.line.value - 1)];
  TrainSlots slots = stretches_.trainSlots(leg.line.value, leg.board.value, leg.alight.value);
  if (pieces.openingJoins && (slots & ~pieces.trainsJoining) == 0) {
    writeJoined(sink, pieces, slots);
    return;
  }
  if (pieces.opening.kept) {
    sink.part(forms(pieces.opening));
  } else {
    sink.part(l.name);
    if (l.kind != kKindShinkansen) {
      sink.part(w.via);
      sink.part(tables_.kindName[l.kind]);
    }
  }
  // "号" follows the trains' text unless that is empty.
  bool wroteTrains = (slots & (slots - 1)) != 0;  // a separator at least
  for (bool first = true; slots != 0; slots &= slots - 1, first = false) {
    int k = std::countr_zero(slots) + 1;
    const Piece& train = pieces.train[static_cast<size_t>(k)];
    if (train.kept) {
      // The first train goes without the separator in front of it.
      sink.part(first ? forms(train, w.separator.sjis.size(), w.separator.utf8.size()) : forms(train));
      wroteTrains = wroteTrains || train.sjisSize > w.separator.sjis.size();
    } else {
      if (!first) sink.part(w.separator);
      sink.part(l.trainName[k]);
      wroteTrains = wroteTrains || !l.trainName[k].empty();
    }
  }
  sink.part(wroteTrains ? w.trainsBy : w.by);
}

void RideWriter::writeJoined(Sink& sink, const LinePieces& pieces, TrainSlots slots) const {
  const RideWords& w = words_;
  // A kept piece has at most 64 bytes, three times as many in UTF-8.
  constexpr size_t kRoom = (kMaxTrains + 2) * 64;
  char sjis[kRoom], utf8[3 * kRoom];
  size_t sjisSize = 0, utf8Size = 0;
  auto put = [&](BothForms text) {
    copyShort(sjis + sjisSize, text.sjis.data(), text.sjis.size());
    copyShort(utf8 + utf8Size, text.utf8.data(), text.utf8.size());
    sjisSize += text.sjis.size();
    utf8Size += text.utf8.size();
  };
  put(forms(pieces.opening));
  bool wroteTrains = (slots & (slots - 1)) != 0;  // a separator at least
  for (bool first = true; slots != 0; slots &= slots - 1, first = false) {
    const Piece& train = pieces.train[static_cast<size_t>(std::countr_zero(slots) + 1)];
    put(first ? forms(train, w.separator.sjis.size(), w.separator.utf8.size()) : forms(train));
    wroteTrains = wroteTrains || train.sjisSize > w.separator.sjis.size();
  }
  const Phrase& by = wroteTrains ? w.trainsBy : w.by;
  put({by.sjis, by.utf8});
  sink.part(BothForms{{sjis, sjisSize}, {utf8, utf8Size}});
}

void RideWriter::printRideLine(Sink& sink, const Leg& leg) const {
  const RideWords& w = words_;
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
  putTotals(sink, tables, words(), km, hours);
}

void RideWriter::printTotals(Sink& sink, float km, float hours) const {
  putTotals(sink, tables_, words_, km, hours);
}

void printFare(Sink& sink, const RailwayTables& tables, float km) {
  std::optional<int16_t> yen = fareForDistance(tables, km);
  if (!yen) return;
  sink.part(words().fare, kRed);
  sink.part(reportMasks().fare, {static_cast<int>(*yen)});
  sink.line(words().yen);
}

}  // namespace senrok
