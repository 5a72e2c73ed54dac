#include "report/ride_lines.h"

#include <gtest/gtest.h>

#include "output/stream_destination.h"
#include "support/memory_stream.h"
#include "support/network.h"
#include "support/recording_sink.h"

namespace senrok {
namespace {

// What the lines leave on a screen and beside it, and what they write
// without a screen (as the batch interface does) in each form, as UTF-8
// with LF line ends.
struct Printed {
  std::string screen, destination;
  std::string direct[2];  // UTF-8, Shift-JIS
  std::string printer;    // beside a screen, to a destination that takes UTF-8
};

template <typename F>
Printed print(F&& f) {
  RecordingScreen screen;
  RecordingDestination destination;
  Sink sink(screen, destination);
  f(sink);
  Printed printed{screen.log(), destination.text(), {}, {}};
  {
    RecordingScreen beside;
    MemoryStream stream;
    {
      StreamDestination out(stream, false);
      Sink printer(beside, out);
      f(printer);
    }
    printed.printer = stream.bytes();
  }
  for (bool sjis : {false, true}) {
    MemoryStream stream;
    {
      StreamDestination out(stream, sjis);
      Sink direct(out);
      f(direct);
    }
    std::string text = sjis ? sjisToUtf8(stream.bytes()) : stream.bytes();
    std::erase(text, '\r');
    printed.direct[sjis] = text;
  }
  return printed;
}

TEST(RideLinesTest, TotalsLineHoursAndMinutes) {
  RailwayTables t;
  struct Case {
    float hours;
    const char* time;
  };
  const Case cases[] = {
      {0.125f, " 0: 8"},   // 7.5 minutes: halves go to the even minute
      {0.375f, " 0:22"},   // 22.5 minutes
      {1.9999f, " 2: 0"},  // never 1 hour 60 minutes
      {1.0f + 5.0f / 60, " 1: 5"}, {0.0f, " 0: 0"}, {123.5f, "%123:30"},
  };
  for (const Case& c : cases) {
    Printed p = print([&](Sink& s) { printTotals(s, t, 5.0f, c.hours); });
    std::string line = std::string("距離は   5.0km  所要時間は約") + c.time + "\n";
    EXPECT_EQ(p.destination, line) << c.hours;
    EXPECT_EQ(p.direct[0], line) << c.hours;
    EXPECT_EQ(p.direct[1], line) << c.hours;
    EXPECT_EQ(p.screen, "<3>" + line + "<7>");
  }
}

TEST(RideLinesTest, FareBrackets) {
  RailwayTables t;
  t.hasFares = true;
  const int limits[] = {3, 6, 10};
  const int fares[] = {140, 180, 190};
  for (int r = 1; r <= 106; ++r) {
    t.fareLimitKm[r] = static_cast<int16_t>(r <= 3 ? limits[r - 1] : 10 * r);
    t.fareYen[r] = static_cast<int16_t>(r <= 3 ? fares[r - 1] : r == 106 ? 12340 : 8750);
  }
  struct Case {
    float km;
    const char* fare;  // nullptr: no fare line
  };
  const Case cases[] = {
      {0.4f, "運賃は   140円"}, {5.8f, "運賃は   180円"},  {6.0f, "運賃は   180円"},
      {6.1f, "運賃は   190円"}, {40.0f, "運賃は 8,750円"}, {1060.0f, "運賃は12,340円"},
      {1060.1f, nullptr},  // beyond the last bracket
  };
  for (const Case& c : cases) {
    Printed p = print([&](Sink& s) { printFare(s, t, c.km); });
    EXPECT_EQ(p.destination, c.fare ? std::string(c.fare) + "\n" : "") << c.km;
    EXPECT_EQ(p.direct[0], p.destination) << c.km;
    EXPECT_EQ(p.direct[1], p.destination) << c.km;
    if (c.fare) {
      EXPECT_EQ(p.screen, "<2>" + std::string(c.fare) + "\n<7>");
    }
  }
  // The totals line brings the fare line when fares are on, and only then.
  EXPECT_EQ(print([&](Sink& s) { printTotals(s, t, 8.0f, 0.5f); }).destination,
            "距離は   8.0km  所要時間は約 0:30\n運賃は   190円\n");
  t.hasFares = false;
  EXPECT_EQ(print([&](Sink& s) { printTotals(s, t, 8.0f, 0.5f); }).destination,
            "距離は   8.0km  所要時間は約 0:30\n");
}

TEST(RideLinesTest, RideLinesByKindAndTrains) {
  std::string longName(100, 'x');  // a name longer than any a person gives a line
  auto t = loadNetwork(
      "新線\nはやて\n1\n1\nA,,0\nB,,10\nE\n200\n"
      "在来線\n快\n4\n2\nA,,0\nB,*,10\nC,,20\nE\n60,60\n"
      "三線\n甲・・乙\n3\n1,1,1\nA,,0\nB,,5\nC,,9\nE\n60\n" +
      longName + "\n" + longName + "・丙\n5\n1,1\nA,,0\nB,,5\nE\n60\nEOF\n");
  StretchIndex stretches(*t);
  RideWriter rides(*t, stretches);
  const char* expected =
      "B－A間は、新線はやて号にて\n"
      "A－B間は、在来線経由の快速にて\n"  // no train runs over the whole stretch
      "C－B間は、在来線経由の快速快号にて\n"
      "A－C間は、三線経由の急行甲・・乙号にて\n";  // an empty name between two
  std::string longLine = "B－A間は、" + longName + "経由の普通" + longName + "・丙号にて\n";
  auto printAll = [&](Sink& s) {
    rides.printRideLine(s, Leg{{1}, {2}, {1}});  // alighting before boarding on the line
    rides.printRideLine(s, Leg{{2}, {1}, {2}});
    rides.printRideLine(s, Leg{{2}, {3}, {2}});
    rides.printRideLine(s, Leg{{3}, {1}, {3}});
    rides.printRideLine(s, Leg{{4}, {2}, {1}});
  };
  Printed p = print(printAll);
  EXPECT_EQ(p.destination, expected + longLine);
  EXPECT_EQ(p.screen, expected + longLine);
  EXPECT_EQ(p.direct[0], expected + longLine);
  EXPECT_EQ(p.direct[1], expected + longLine);
  EXPECT_EQ(p.printer, expected + longLine);
}

// A name that ends in the first byte of a two-byte character shows that
// byte alone, as every part of a line does: it takes nothing from the text
// after it. The Shift-JIS bytes are the same either way.
TEST(RideLinesTest, ANameEndingInHalfACharacterTakesNothingFromTheTextAfterIt) {
  auto t = loadNetwork(
      "在来線\n快\n4\n1\nA,,0\nB,,10\nE\n60\n"
      "新線\n甲・乙\n1\n1,1\nA,,0\nB,,10\nE\n60\n"
      "三線\n丙\n3\n1\nA,,0\nB,,10\nE\n60\nEOF\n");
  t->line[1].name += '\x81';  // "\x81\x8C" would be a character
  t->line[1].trainName[1] += '\x81';
  t->line[2].trainName[1] += '\x81';  // "\x81\x81" would be one
  t->kindName[3] += '\x81';
  StretchIndex stretches(*t);
  RideWriter rides(*t, stretches);
  Printed p = print([&](Sink& s) {
    rides.printRideLine(s, Leg{{1}, {1}, {2}});
    rides.printRideLine(s, Leg{{2}, {1}, {2}});
    rides.printRideLine(s, Leg{{3}, {1}, {2}});
  });
  const std::string expected =
      "A－B間は、在来線\uFFFD経由の快速快\uFFFD号にて\n"
      "A－B間は、新線甲\uFFFD・乙号にて\n"
      "A－B間は、三線経由の急行\uFFFD丙号にて\n";
  EXPECT_EQ(p.screen, expected);
  EXPECT_EQ(p.direct[0], expected);
  EXPECT_EQ(p.printer, expected);
  EXPECT_EQ(p.direct[1], p.destination);
}

}  // namespace
}  // namespace senrok
