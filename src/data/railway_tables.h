// Everything senrok knows of the network, the fares and its built-in lists.
// Filled by the loader, read-only afterwards; one object, passed where needed.
#pragma once

#include <cstdint>

#include "data/one_based.h"
#include "text/text.h"

namespace senrok {

inline constexpr int kMaxLines = 99;
inline constexpr int kMaxStations = 30;
inline constexpr int kMaxTrains = 10;
inline constexpr int kMaxSections = 10;
inline constexpr int kFareBrackets = 106;
inline constexpr int kMajorCityCount = 30;
inline constexpr int kKindSlots = 6;
inline constexpr int kKindCount = 5;

// Train kind 1 is the only one the reports treat specially.
inline constexpr int kKindShinkansen = 1;

// "・", which joins train names in the data and in every report.
inline constexpr char kTrainSeparator[] = "\x81\x45";

struct Station {
  Text placeName;    // first name item; shown only in the line listing
  Text stationName;  // the name searches match and results print
  float km = 0;
  // Bit n-1 stands for section n; a marked station has the bits of the
  // section it closes and the one it opens.
  int16_t sections = 0;
};

struct Line {
  Text name;
  OneBased<Text, kMaxTrains> trainName;
  OneBased<int16_t, kMaxTrains> trainSections;  // 0 after the last train
  int16_t kind = 0;                             // 1..5
  int16_t stationCount = 0;
  OneBased<Station, kMaxStations> station;
  OneBased<int16_t, kMaxSections> sectionSpeed;  // km/h

  // The section mask at position p; 0 past the last station, so the slot
  // after a line's last station reads as empty even on a full line.
  int16_t sectionsAt(int p) const { return p >= 1 && p <= stationCount ? station[p].sections : 0; }
};

struct RailwayTables {
  OneBased<Line, kMaxLines> line;
  int16_t lineCount = 0;

  // Read only with fares on; every journey then reports its fare.
  bool hasFares = false;
  OneBased<int16_t, kFareBrackets> fareLimitKm;
  OneBased<int16_t, kFareBrackets> fareYen;

  OneBased<Text, kKindSlots> kindName;  // slot 6 stays empty
  OneBased<int16_t, kKindSlots> kindColor;
  OneBased<Text, kMajorCityCount> majorCity;

  Text asOfText;
};

}  // namespace senrok
