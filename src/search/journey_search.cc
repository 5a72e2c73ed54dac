/*
 * Answers a query in stages, from through journeys to one change, two changes and, where allowed,
 * more, writing each result to the sink and recording it in the answer that is returned. The
 * finder enumerates legs through callbacks, which add up totals and store candidates in shared
 * work space; one routine then picks the fastest and the shortest. The best time and distance
 * carry over from the through stage to the one-change stage, so a change journey is printed only
 * if it beats the direct trains. The two-change stage reuses the positions that the one-change
 * stage filled, so their order matters.
 */
#include "search/journey_search.h"

#include <algorithm>
#include <optional>

#include "report/ride_lines.h"
#include "search/fewest_changes.h"
#include "search/indexed_finder.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Made on first use, so that nothing is converted before it is needed.
struct Words {
  Text sameStations = sj("発駅と着駅が同じでは意味がない");
  Text dash = sj("－");
  Text between = sj("間");
  Text throughHeading = sj("＝＝＝　乗換なし　＝＝＝");
  // The notice ends with the cursor back at the start of its own row, so
  // the next screen output covers it.
  Text pleaseWait = sj("しばらくお待ちください") + kCursorUp;
  Text notFound = sj("見つからない");
  Text notFoundCover = Text(10, ' ');  // to the width of the waiting notice
  Text changeAt = sj("乗換駅は");
  Text andWord = sj("と");
  Text changeEnd = sj("で　");
  Text onlyPattern = sj("　＝＝＝");
  Text timePattern = sj("・最短時間パターン　＝＝＝");
  Text headingOpening = sj("＝＝＝　乗換");
  Text times = sj("回");
  Text distancePattern = sj("・最短距離パターン　＝＝＝");
  Text changesWord = sj("乗換");
  Text hintEnd = sj("回なら：");
  Text nameJoin = sj("・");
  Text figuresAfter = sj(" ／ ");
  Text about = sj(" 約");
};

// The static local is built on the first call and shared by every later one, so the conversions
// run once per process.
const Words& words() {
  static const Words w;
  return w;
}

// The change allowance of a one-change journey, in hours.
constexpr float kChangeHours = 0.1f;
// A change journey's distance must beat the best by more than this.
constexpr float kDistanceTolerance = 0.01f;

struct ChangeTexts {
  JourneyKind kind;
  Text headingStart;     // "＝＝＝　乗換１回"
  Text distanceHeading;  // "＝＝＝　乗換１回・最短距離パターン　＝＝＝"
};

const ChangeTexts& oneChangeTexts() {
  static const ChangeTexts texts{JourneyKind::oneChange, sj("＝＝＝　乗換１回"),
                                 sj("＝＝＝　乗換１回・最短距離パターン　＝＝＝")};
  return texts;
}

const ChangeTexts& twoChangeTexts() {
  static const ChangeTexts texts{JourneyKind::twoChanges, sj("＝＝＝　乗換２回"),
                                 sj("＝＝＝　乗換２回・最短距離パターン　＝＝＝")};
  return texts;
}

// A count of changes as a full-width digit: "０" is 82 4F, and the others follow it.
Text fullWidthDigit(int n) { return Text{'\x82', static_cast<char>(0x4F + n)}; }

}  // namespace

// What survives between queries: the indexes, the work space, the leg cache and the answer. A
// query overwrites the last two stages' candidates and the answer in place, so one object handles
// one query at a time.
struct JourneySearch::Impl {
  Impl(const RailwayTables& t, std::unique_ptr<JourneyFinder> f, BeyondTwoChanges b)
      : tables(t), finder(std::move(f)), beyond(b), stretches(t), rides(t, stretches) {}

  const RailwayTables& tables;
  std::unique_ptr<JourneyFinder> finder;
  BeyondTwoChanges beyond;
  // Must stay declared before `rides`, whose constructor receives it: members are initialised in
  // the order of declaration, not in that of the initialiser list.
  StretchIndex stretches;
  RideWriter rides;
  SearchWork work;
  QueryAnswer answer;
  std::optional<FewestChangesSearch> fewest;  // made on first use

  std::optional<FewestChanges> searchBeyond(const Text& departure, const Text& arrival);
  void reportBeyond(const FewestChanges& found, Sink& sink);
  void printHint(const FewestChanges& found, Sink& sink);

  void searchThrough(const Text& departure, const Text& arrival, Sink& sink);
  void searchOneChange(const Text& departure, const Text& arrival, Sink& sink);
  void searchTwoChange(Sink& sink, Buzzer& buzzer);
  // The totals of a one-change candidate's first leg: the same first leg
  // comes again with every second line, so they are kept for the first
  // line and boarding position of the last, by alighting position.
  struct FirstLegs {
    Leg from;            // its line and boarding position
    // One bit per position, so every alighting position must be below 32. Zero at the start means
    // that no total is taken from the cache, whatever `from` holds.
    uint32_t known = 0;  // bit p: the leg alighting at p is kept
    std::array<LegTotals, kMaxStations + 1> totals;
  } firstLegs;
  LegTotals firstLegTotals(const Leg& leg);
  // A leg with its totals from the stretch index.
  CountedLeg counted(Leg leg) const { return {leg, legTotals(stretches, leg)}; }
  // The next candidate, n + 1, to be set in place; whether fewer than 50
  // are then recorded.
  Journey& nextCandidate() { return work.candidate[++work.candidateCount]; }
  // Asked after a candidate is stored: the 50th leaves the count at 50, the answer is false and
  // the finder stops, so index 50 is the last one written.
  bool roomForMore() const { return work.candidateCount < kMaxCandidates; }
  void chooseAndReport(const ChangeTexts& texts, Sink& sink);
  void printBlock(const Journey& journey, Sink& sink);
  // Keeps a copy, because the candidates are overwritten by later searches while the answer must
  // last until the next query.
  void report(JourneyKind kind, Pattern pattern, const Journey& journey) {
    answer.journeys.push_back({kind, pattern, journey});
  }
  // A reported journey to be set in place.
  Journey& report(JourneyKind kind, Pattern pattern) {
    ReportedJourney& reported = answer.journeys.emplace_back();
    reported.kind = kind;
    reported.pattern = pattern;
    return reported.journey;
  }
};

JourneySearch::JourneySearch(const RailwayTables& tables, BeyondTwoChanges beyond)
    : JourneySearch(tables, std::make_unique<IndexedFinder>(tables), beyond) {}

JourneySearch::JourneySearch(const RailwayTables& tables, std::unique_ptr<JourneyFinder> finder,
                             BeyondTwoChanges beyond)
    : impl_(new Impl(tables, std::move(finder), beyond)) {}

// Defined here, where Impl is complete, because the unique_ptr needs its full type to delete it.
JourneySearch::~JourneySearch() = default;

const QueryAnswer& JourneySearch::searchJourney(const Text& departure, const Text& arrival,
                                                Sink& sink, Buzzer& buzzer) {
  QueryAnswer& answer = impl_->answer;
  answer.departure = departure;
  answer.arrival = arrival;
  answer.journeys.clear();
  answer.sameStations = departure == arrival;
  if (answer.sameStations) {
    sink.screenLine(words().sameStations);
    sink.bell();
    sink.screenLine(Text());
    return answer;
  }
  // Clears the best values and the found level of the previous query; otherwise its times would
  // still compete and the later stages could be skipped.
  impl_->work.state = QueryState{};

  sink.part(departure, kGreen);
  sink.part(words().dash);
  sink.part(arrival);
  sink.part(words().between);
  sink.endLine(Bell::yes);
  impl_->searchThrough(departure, arrival, sink);
  // Runs even after a through train was found, since a change may be faster or shorter. It also
  // fills the positions that the two-change search reads.
  impl_->searchOneChange(departure, arrival, sink);
  if (impl_->work.state.foundLevel == 0) impl_->searchTwoChange(sink, buzzer);
  if (impl_->work.state.foundLevel == 0) {
    std::optional<FewestChanges> beyond = impl_->searchBeyond(departure, arrival);
    if (beyond && impl_->beyond.use == BeyondTwoChanges::Use::answer) {
      impl_->reportBeyond(*beyond, sink);
    } else {
      sink.part(words().notFound);
      // Ten spaces after the six full-width characters make 12 + 10 = 22 columns, the width of the
      // eleven-character waiting notice that this row overwrites. The destination gets no padding.
      sink.screenPart(words().notFoundCover);
      sink.endLine(Bell::yes);
      if (beyond) impl_->printHint(*beyond, sink);
    }
  }
  sink.endLine();
  return answer;
}

std::optional<FewestChanges> JourneySearch::Impl::searchBeyond(const Text& departure,
                                                               const Text& arrival) {
  // Two changes or fewer have already been tried by now, so a limit of 2 turns the deeper search
  // off even when its use is `answer`.
  if (beyond.use == BeyondTwoChanges::Use::none || beyond.maxChanges <= 2) return std::nullopt;
  if (!fewest) fewest.emplace(tables, stretches);
  return fewest->find(departure, arrival, std::min(beyond.maxChanges, kMaxChanges));
}

void JourneySearch::Impl::reportBeyond(const FewestChanges& found, Sink& sink) {
  // Shared by both headings. For three changes the digit is the bytes 82 52.
  Text opening = words().headingOpening + fullWidthDigit(found.changes) + words().times;
  sink.part(opening, kYellow);
  sink.line(found.oneJourney ? words().onlyPattern : words().timePattern, kYellow);
  printBlock(found.fastest, sink);
  report(JourneyKind::moreChanges, found.oneJourney ? Pattern::only : Pattern::fastest,
         found.fastest);
  if (found.oneJourney) return;
  sink.line(opening + words().distancePattern, kYellow);
  printBlock(found.shortest, sink);
  report(JourneyKind::moreChanges, Pattern::shortest, found.shortest);
}

// "乗換３回なら：新大阪・東京・新函館北斗 ／ 1719.7km 約10:32": the change
// stations and the totals of the fastest, for the user at the screen.
void JourneySearch::Impl::printHint(const FewestChanges& found, Sink& sink) {
  // The hint is not added to the answer's journeys, which stay empty as for any query without a
  // result.
  const Journey& fastest = found.fastest;
  Text line = words().changesWord + fullWidthDigit(found.changes) + words().hintEnd;
  for (int n = 1; n < fastest.legCount; ++n) {
    if (n > 1) line += words().nameJoin;
    line += alightingStation(tables, fastest.leg(n)).stationName;
  }
  // The mask pads short distances on the left, so the leading spaces are cut off below: 160.0 km
  // reads "160.0km". The time keeps its padding, as in " 0:16".
  Text km = writeMask("####.#km", {fastest.km});
  HoursMinutes time = hoursAndMinutes(fastest.hours);
  line += words().figuresAfter + km.substr(km.find_first_not_of(' ')) + words().about +
          writeMask(kTimeMask, {time.hours, time.minutes});
  sink.screenLine(line, kHintColour);
}

void JourneySearch::Impl::searchThrough(const Text& departure, const Text& arrival, Sink& sink) {
  QueryState& state = work.state;
  // Each line found is printed and reported at once, without competing. The minima are lowered but
  // no candidate index is set, which is how the later choice knows that a through train still
  // holds the record.
  finder->forEachThroughLine(departure, arrival, [&](Leg ride) {
    state.foundLevel = 1;
    Journey& journey = report(JourneyKind::through, Pattern::through);
    setJourney(journey, 0.0f, {counted(ride)});
    sink.line(words().throughHeading, kYellow);
    rides.writeDescription(sink, ride);
    sink.endLine();
    if (journey.hours < state.bestTime) state.bestTime = journey.hours;
    if (journey.km < state.bestDistance) state.bestDistance = journey.km;
    rides.printTotals(sink, journey.km, journey.hours);
  });
}

// With the first line fixed, the finder goes through the same alighting positions again for every
// second line. A change of line or boarding position drops all kept totals by clearing the bits.
// Nothing needs clearing between queries, as the totals depend only on the leg and the tables do
// not change.
LegTotals JourneySearch::Impl::firstLegTotals(const Leg& leg) {
  if (leg.line != firstLegs.from.line || leg.board != firstLegs.from.board) {
    firstLegs.from = leg;
    firstLegs.known = 0;
  }
  size_t at = static_cast<size_t>(leg.alight.value);
  uint32_t bit = uint32_t{1} << at;
  if ((firstLegs.known & bit) == 0) {
    firstLegs.totals[at] = legTotals(stretches, leg);
    firstLegs.known |= bit;
  }
  return firstLegs.totals[at];
}

void JourneySearch::Impl::searchOneChange(const Text& departure, const Text& arrival, Sink& sink) {
  finder->fillPositions(departure, arrival, work.positions);
  work.candidateCount = 0;
  finder->forEachOneChange(departure, arrival, work.positions, [&](Leg first, Leg second) {
    work.state.foundLevel = 2;
    setJourney(nextCandidate(), kChangeHours, {{first, firstLegTotals(first)}, counted(second)});
    return roomForMore();
  });
  // The found level is already 2 here even if no candidate beats the through trains; then nothing
  // is printed, and the two-change search is still skipped.
  if (work.candidateCount > 0) chooseAndReport(oneChangeTexts(), sink);
}

void JourneySearch::Impl::searchTwoChange(Sink& sink, Buzzer& buzzer) {
  sink.screenLine(words().pleaseWait);
  work.candidateCount = 0;
  finder->forEachTwoChange(work.positions, [&](Leg first, Leg middle, Leg third) {
    buzzer.tone(5);
    work.state.foundLevel = 3;
    // No change allowance is added, unlike with one change: legs of 10, 30 and 20 km at 60 km/h
    // give exactly 1:00.
    setJourney(nextCandidate(), 0.0f, {counted(first), counted(middle), counted(third)});
    return roomForMore();
  });
  if (work.state.foundLevel == 0) return;
  chooseAndReport(twoChangeTexts(), sink);
}

// Candidates count from 1, so an index of 0 means that none has beaten the values already in the
// state. With a through train of 50 km in 0.5 h, a candidate of 60 km in 1.1 h leaves both indexes
// at 0 and no block is printed.
void JourneySearch::Impl::chooseAndReport(const ChangeTexts& texts, Sink& sink) {
  QueryState& state = work.state;
  for (int c = 1; c <= work.candidateCount; ++c) {
    const Journey& cand = work.candidate[c];
    // Strictly less, so that equal times go to the earliest candidate.
    if (cand.hours < state.bestTime) {
      state.bestTime = cand.hours;
      state.bestTimeCand = static_cast<int16_t>(c);
    }
    // With a best of 60 km, a candidate of 59.995 km gains only 0.005 and does not displace it,
    // though it may still win on time.
    float margin = state.bestDistance - cand.km;  // in single precision
    if (cand.km < state.bestDistance && margin > kDistanceTolerance) {
      state.bestDistance = cand.km;
      state.bestDistanceCand = static_cast<int16_t>(c);
    }
  }
  if (state.bestTimeCand != 0) {
    bool alsoShortest = state.bestDistanceCand == state.bestTimeCand;
    sink.part(texts.headingStart, kYellow);
    sink.line(alsoShortest ? words().onlyPattern : words().timePattern, kYellow);
    const Journey& fastest = work.candidate[state.bestTimeCand];
    printBlock(fastest, sink);
    report(texts.kind, alsoShortest ? Pattern::only : Pattern::fastest, fastest);
  }
  // Also reached when no candidate was fastest: a change journey that is only shorter than the
  // through train gets this block alone.
  if (state.bestDistanceCand != 0 && state.bestDistanceCand != state.bestTimeCand) {
    sink.line(texts.distanceHeading, kYellow);
    const Journey& shortest = work.candidate[state.bestDistanceCand];
    printBlock(shortest, sink);
    report(texts.kind, Pattern::shortest, shortest);
  }
}

void JourneySearch::Impl::printBlock(const Journey& journey, Sink& sink) {
  sink.part(words().changeAt);
  // Stops before the last leg, whose alighting station is the arrival and not a change.
  for (int n = 1; n < journey.legCount; ++n) {
    if (n > 1) sink.part(words().andWord);
    sink.part(alightingStation(tables, journey.leg(n)).stationName);
  }
  sink.line(words().changeEnd);
  for (const Leg& leg : journey) rides.printRideLine(sink, leg);
  rides.printTotals(sink, journey.km, journey.hours);
}

}  // namespace senrok
