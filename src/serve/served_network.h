// The data one generation of the service answers from, never changed once
// made: a reload makes a new one and swaps the pointer, and the requests
// still running keep the old one until they end.
#pragma once

#include <memory>
#include <mutex>

#include "data/loader.h"
#include "data/railway_tables.h"
#include "data/station_lookup.h"
#include "serve/search_pool.h"
#include "services/file_source.h"
#include "services/reading_dictionary.h"

namespace senrok::serve {

struct ServedNetwork {
  // Answers without fares; the same network with its fare table for the
  // requests that ask for fares, null when there is no fare table.
  std::shared_ptr<const RailwayTables> plain;
  std::shared_ptr<const RailwayTables> withFares;
  // The searches of each, null where the tables are.
  std::unique_ptr<SearchPool> plainSearches, fareSearches;
  // The lookup makes its readings at the first need and reads typed names
  // with the one dictionary, so it is used by one request at a time, the
  // lookups of every generation under the same guard.
  std::unique_ptr<StationLookup> lookup;
  std::shared_ptr<std::mutex> lookupGuard;
};

// Reads the route data of `options` and the fare table when it is there
// (whatever `options.fares` says). Throws LoadError as the loader does.
// `files` and `dictionary` must outlive the result.
std::shared_ptr<const ServedNetwork> loadServedNetwork(LoadOptions options, FileSource& files,
                                                       ReadingDictionary& dictionary,
                                                       std::shared_ptr<std::mutex> lookupGuard);

}  // namespace senrok::serve
