// The lines that describe a reported journey: a ride line for each leg and
// the totals line with distance, time and (when fares are on) the fare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/phrase.h"
#include "output/sink.h"
#include "data/journey.h"
#include "data/railway_tables.h"
#include "data/stretch_index.h"

namespace senrok {

struct RideWords;  // the fixed texts of these lines

// The ride descriptions of the loaded lines, with what they are made of
// worked out once: the trains over a stretch come from the stretch index,
// and each line's opening and train names are kept in both forms, so that
// the thousands of descriptions of a sweep convert none of them again.
class RideWriter {
 public:
  // `tables` and `stretches` must outlive this and stay unchanged.
  RideWriter(const RailwayTables& tables, const StretchIndex& stretches);

  // As a part of the open line: the line name, "経由の" and the kind name
  // unless the line is of the kind 新幹線, the trains over the leg's
  // stretch with "号", and "にて".
  void writeDescription(Sink& sink, const Leg& leg) const;
  // "<boarding>－<alighting>間は、" and the ride description, on both sides.
  void printRideLine(Sink& sink, const Leg& leg) const;
  // What printTotals(sink, tables, km, hours) writes.
  void printTotals(Sink& sink, float km, float hours) const;

 private:
  // A text kept in both forms, by where it stands in the two stores: a
  // line's pieces take three cache lines, read by thousands of journeys
  // that go from one line to the next. A long one is not kept (`kept`
  // false), and is converted where it is written, so that a huge name
  // takes no lasting room.
  struct Piece {
    uint32_t sjisAt = 0, utf8At = 0;
    uint8_t sjisSize = 0, utf8Size = 0;
    bool kept = false;
  };
  struct LinePieces {
    Piece opening;                    // "<name>経由の<kind>", or the name alone
    std::array<Piece, kMaxTrains + 1> train;  // "・<name>" by slot
    // Whether the opening, and which trains (bit k-1 for slot k), are kept
    // and end where a character ends, so that a description made of them
    // goes out as one text that reads as its parts one by one do.
    bool openingJoins = false;
    TrainSlots trainsJoining = 0;
  };
  // The description as one text, where every piece of it joins.
  void writeJoined(Sink& sink, const LinePieces& pieces, TrainSlots slots) const;

  BothForms forms(const Piece& piece, size_t skipSjis = 0, size_t skipUtf8 = 0) const {
    return {{sjis_.data() + piece.sjisAt + skipSjis, piece.sjisSize - skipSjis},
            {utf8_.data() + piece.utf8At + skipUtf8, piece.utf8Size - skipUtf8}};
  }

  const RailwayTables& tables_;
  const StretchIndex& stretches_;
  const RideWords& words_;
  std::string sjis_, utf8_;  // the kept texts, one after another
  std::vector<LinePieces> lines_;
};

// A ride time as the totals line gives it: the whole hours and the minutes
// rounded, 60 minutes carried into the hours.
struct HoursMinutes {
  int hours = 0;
  int minutes = 0;
};
HoursMinutes hoursAndMinutes(float hours);

// "距離は" with the distance, "所要時間は約" with hours and minutes, then
// the fare line when the tables have fares.
void printTotals(Sink& sink, const RailwayTables& tables, float km, float hours);

// "運賃は", the fare and "円" in red on the screen; no line when the
// distance lies beyond the fare table.
void printFare(Sink& sink, const RailwayTables& tables, float km);

}  // namespace senrok
