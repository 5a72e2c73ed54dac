#include "search/journey_search.h"

#include <cmath>

#include "common/sjis.h"
#include "report/ride_lines.h"
#include "search/indexed_finder.h"
#include "search/stretch.h"

namespace senrok {
namespace {

const Text kSameStations = sj("発駅と着駅が同じでは意味がない");
const Text kDash = sj("－");
const Text kBetween = sj("間");
const Text kThroughHeading = sj("＝＝＝　乗換なし　＝＝＝");
const Text kPleaseWait = sj("しばらくお待ちください");
const Text kNotFound = sj("見つからない");
const Text kChangeAt = sj("乗換駅は");
const Text kAnd = sj("と");
const Text kChangeEnd = sj("で　");
const Text kOnlyPattern = sj("　＝＝＝");
const Text kTimePattern = sj("・最短時間パターン　＝＝＝");

// The change allowance of a one-change journey, in hours.
constexpr float kChangeHours = 0.1f;
// A change journey's distance must beat the best by more than this.
constexpr float kDistanceTolerance = 0.01f;

struct ChangeTexts {
  Text headingStart;     // "＝＝＝　乗換１回"
  Text distanceHeading;  // "＝＝＝　乗換１回・最短距離パターン　＝＝＝"
};

const ChangeTexts kOneChange{sj("＝＝＝　乗換１回"), sj("＝＝＝　乗換１回・最短距離パターン　＝＝＝")};
const ChangeTexts kTwoChanges{sj("＝＝＝　乗換２回"), sj("＝＝＝　乗換２回・最短距離パターン　＝＝＝")};

float legKm(const Line& line, int a, int b) {
  return std::fabs(line.station[a].km - line.station[b].km);
}

}  // namespace

struct JourneySearch::Impl {
  const RailwayTables& tables;
  std::unique_ptr<JourneyFinder> finder;
  SearchWork work;

  void searchThrough(const Text& departure, const Text& arrival, Sink& sink);
  void searchOneChange(const Text& departure, const Text& arrival, Sink& sink);
  void searchTwoChange(Sink& sink, Buzzer& buzzer);
  void chooseAndReport(const ChangeTexts& texts, int legs, Sink& sink);
  void printBlock(int c, int legs, Sink& sink);
};

JourneySearch::JourneySearch(const RailwayTables& tables)
    : JourneySearch(tables, std::make_unique<IndexedFinder>(tables)) {}

JourneySearch::JourneySearch(const RailwayTables& tables, std::unique_ptr<JourneyFinder> finder)
    : impl_(new Impl{tables, std::move(finder), {}}) {}

JourneySearch::~JourneySearch() = default;

void JourneySearch::searchJourney(const Text& departure, const Text& arrival, Sink& sink,
                                  Buzzer& buzzer) {
  Screen& screen = sink.screen();
  if (departure == arrival) {
    sink.screenLine(kSameStations);
    screen.beep();
    screen.newline();
    return;
  }
  impl_->work.state = QueryState{};

  screen.setColour(kGreen);
  Text heading = departure + kDash + arrival + kBetween;
  sink.screenLine(heading);
  screen.beep();
  screen.setColour(kWhite);
  sink.destinationLine(heading);

  impl_->searchThrough(departure, arrival, sink);
  impl_->searchOneChange(departure, arrival, sink);
  if (impl_->work.state.foundLevel == 0) impl_->searchTwoChange(sink, buzzer);
  if (impl_->work.state.foundLevel == 0) {
    // Padded to the width of the waiting notice, which it covers.
    sink.screenLine(kNotFound + Text(10, ' '));
    screen.beep();
    sink.destinationLine(kNotFound);
  }
  screen.newline();
  sink.destination().endLine();
}

void JourneySearch::Impl::searchThrough(const Text& departure, const Text& arrival, Sink& sink) {
  QueryState& state = work.state;
  finder->forEachThroughLine(departure, arrival, [&](int L, int from, int to) {
    const Line& line = tables.line[L];
    state.foundLevel = 1;
    sink.colouredLine(kYellow, kThroughHeading);
    sink.line(rideDescription(tables, L, from, to, line.kind == kKindShinkansen));
    float km = legKm(line, from, to);
    float hours = stretchHours(line, from, to);
    if (hours < state.bestTime) state.bestTime = hours;
    if (km < state.bestDistance) state.bestDistance = km;
    printTotals(sink, tables, km, hours);
  });
}

void JourneySearch::Impl::searchOneChange(const Text& departure, const Text& arrival, Sink& sink) {
  finder->fillPositions(departure, arrival, work);
  work.candidateCount = 0;
  bool recorded = false;
  finder->forEachOneChange(departure, arrival, work, [&](int k, int m, int onK, int onM) {
    Candidate& c = work.candidate[++work.candidateCount];
    recorded = true;
    work.state.foundLevel = 2;
    const Line& first = tables.line[k];
    const Line& second = tables.line[m];
    int a = work.departurePos[k];
    float km = legKm(first, a, onK);
    float hours = stretchHours(first, a, onK) + kChangeHours;
    c.line[1] = static_cast<int16_t>(k);
    c.pos[1] = static_cast<int16_t>(a);
    c.pos[2] = static_cast<int16_t>(onK);
    int b = work.arrivalPos[m];
    km = km + legKm(second, b, onM);
    hours = hours + stretchHours(second, b, onM);
    c.line[2] = static_cast<int16_t>(m);
    c.pos[3] = static_cast<int16_t>(onM);
    c.pos[4] = static_cast<int16_t>(b);
    c.km = km;
    c.hours = hours;
    return work.candidateCount < kMaxCandidates;
  });
  if (recorded) chooseAndReport(kOneChange, 2, sink);
}

void JourneySearch::Impl::searchTwoChange(Sink& sink, Buzzer& buzzer) {
  // The notice ends with the cursor back at the start of its own row, so
  // the next screen output covers it.
  sink.screen().write(kPleaseWait + Text(1, kCursorUp));
  sink.screen().newline();
  work.candidateCount = 0;
  finder->forEachTwoChange(work, [&](int i, int c, int L, int x, int y, int j, int d) {
    Candidate& cand = work.candidate[++work.candidateCount];
    buzzer.tone(5);
    work.state.foundLevel = 3;
    const Line& first = tables.line[i];
    const Line& middle = tables.line[L];
    const Line& third = tables.line[j];
    int a = work.departurePos[i];
    int b = work.arrivalPos[j];
    cand.line[1] = static_cast<int16_t>(i);
    cand.pos[1] = static_cast<int16_t>(a);
    cand.pos[2] = static_cast<int16_t>(c);
    float km = legKm(first, a, c);
    float hours = stretchHours(first, a, c);
    cand.line[2] = static_cast<int16_t>(L);
    cand.pos[3] = static_cast<int16_t>(x);
    cand.pos[4] = static_cast<int16_t>(y);
    km = km + legKm(middle, x, y);
    hours = hours + stretchHours(middle, x, y);
    cand.line[3] = static_cast<int16_t>(j);
    cand.pos[5] = static_cast<int16_t>(d);
    cand.pos[6] = static_cast<int16_t>(b);
    km = km + legKm(third, d, b);
    hours = hours + stretchHours(third, d, b);
    cand.km = km;
    cand.hours = hours;
    return work.candidateCount < kMaxCandidates;
  });
  if (work.state.foundLevel == 0) return;
  chooseAndReport(kTwoChanges, 3, sink);
}

void JourneySearch::Impl::chooseAndReport(const ChangeTexts& texts, int legs, Sink& sink) {
  QueryState& state = work.state;
  for (int c = 1; c <= work.candidateCount; ++c) {
    const Candidate& cand = work.candidate[c];
    if (cand.hours < state.bestTime) {
      state.bestTime = cand.hours;
      state.bestTimeCand = static_cast<int16_t>(c);
    }
    float margin = state.bestDistance - cand.km;  // in single precision
    if (cand.km < state.bestDistance && margin > kDistanceTolerance) {
      state.bestDistance = cand.km;
      state.bestDistanceCand = static_cast<int16_t>(c);
    }
  }
  Screen& screen = sink.screen();
  if (state.bestTimeCand != 0) {
    screen.setColour(kYellow);
    screen.write(texts.headingStart);
    sink.destination().write(texts.headingStart);
    const Text& end = state.bestDistanceCand == state.bestTimeCand ? kOnlyPattern : kTimePattern;
    sink.line(end);
    screen.setColour(kWhite);
    printBlock(state.bestTimeCand, legs, sink);
  }
  if (state.bestDistanceCand != 0 && state.bestDistanceCand != state.bestTimeCand) {
    sink.colouredLine(kYellow, texts.distanceHeading);
    printBlock(state.bestDistanceCand, legs, sink);
  }
}

void JourneySearch::Impl::printBlock(int c, int legs, Sink& sink) {
  const Candidate& cand = work.candidate[c];
  Text stations = tables.line[cand.line[1]].station[cand.pos[2]].stationName;
  if (legs == 3) stations += kAnd + tables.line[cand.line[2]].station[cand.pos[4]].stationName;
  sink.line(kChangeAt + stations + kChangeEnd);
  for (int leg = 1; leg <= legs; ++leg) {
    printRideLine(sink, tables, cand.line[leg], cand.pos[2 * leg - 1], cand.pos[2 * leg]);
  }
  printTotals(sink, tables, cand.km, cand.hours);
}

}  // namespace senrok
