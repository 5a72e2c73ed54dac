// Searches kept for the next request: making one builds the index of its
// tables, which costs more than a query. One request uses a search at a
// time; the searches of a generation go with it.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "data/railway_tables.h"
#include "search/journey_search.h"

namespace senrok::serve {

class SearchPool {
 public:
  explicit SearchPool(const RailwayTables& tables) : tables_(tables) {}

  // A search of the tables, idle or new; giveBack when its request ends.
  std::unique_ptr<JourneySearch> take();
  void giveBack(std::unique_ptr<JourneySearch> search);

 private:
  const RailwayTables& tables_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<JourneySearch>> idle_;
};

}  // namespace senrok::serve
