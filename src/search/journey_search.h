// Answers one query: a departure and an arrival station name.
#pragma once

#include <memory>

#include "data/journey.h"
#include "data/railway_tables.h"
#include "output/sink.h"
#include "search/journey_finder.h"
#include "services/timer.h"

namespace senrok {

// What a query does when nothing is found within two changes.
struct BeyondTwoChanges {
  enum class Use {
    none,    // "見つからない", and that is all
    answer,  // the journeys with the fewest changes up to maxChanges in its place, on both
             // sides, in the forms of the two-change answer
    hint,    // "見つからない", and on the screen alone a line that gives the fastest of them
  };
  Use use = Use::none;
  int maxChanges = 2;  // 3..kMaxChanges where it is used
};

class JourneySearch {
 public:
  // `tables` must outlive the search and stay unchanged.
  explicit JourneySearch(const RailwayTables& tables, BeyondTwoChanges beyond = {});
  // With another way of finding the same journeys (tests compare them).
  JourneySearch(const RailwayTables& tables, std::unique_ptr<JourneyFinder> finder,
                BeyondTwoChanges beyond = {});
  ~JourneySearch();
  JourneySearch(const JourneySearch&) = delete;
  JourneySearch& operator=(const JourneySearch&) = delete;

  // Refuses equal names (screen only), else writes the heading, the through,
  // one-change and (when nothing simpler was found) two-change journeys, or
  // that nothing was found (with what lies beyond two changes, as `beyond`
  // says), and an empty line on each side of the sink.
  // Returns what was reported, valid until the next query.
  const QueryAnswer& searchJourney(const Text& departure, const Text& arrival, Sink& sink,
                                   Buzzer& buzzer);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace senrok
