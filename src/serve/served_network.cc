/*
 * Builds one complete generation of the service's data. The route data is loaded with its fare
 * table where there is one, and again without it where there is none. The search pools and the
 * station lookup are then built on the resulting tables, so those must be in place first.
 */
#include "serve/served_network.h"

#include "base/error.h"
#include "data/station_readings.h"

namespace senrok::serve {

std::shared_ptr<const ServedNetwork> loadServedNetwork(LoadOptions options, FileSource& files,
                                                       ReadingDictionary& dictionary,
                                                       std::shared_ptr<std::mutex> lookupGuard) {
  auto network = std::make_shared<ServedNetwork>();
  network->lookupGuard = std::move(lookupGuard);
  auto tables = std::make_shared<RailwayTables>();
  options.fares = true;
  try {
    loadRailwayData(*tables, options, files);
  } catch (const LoadError& e) {
    // A missing fare table costs the fares only.
    bool noFareTable = e.region() == ErrorRegion::fareTable &&
                       (e.number() == kFileNotFound || e.number() == kPathNotFound);
    if (!noFareTable) throw;
    options.fares = false;
    // A fresh set of tables, so that nothing the failed attempt left in the first one is carried
    // into the second.
    tables = std::make_shared<RailwayTables>();
    loadRailwayData(*tables, options, files);
  }
  if (tables->hasFares) {
    // The copy loses its fares while `tables` keeps them, so the two views must be separate
    // objects.
    auto plain = std::make_shared<RailwayTables>(*tables);
    plain->hasFares = false;
    network->plain = plain;
    network->withFares = tables;
  } else {
    network->plain = tables;
  }
  network->plainSearches = std::make_unique<SearchPool>(*network->plain);
  if (network->withFares) network->fareSearches = std::make_unique<SearchPool>(*network->withFares);
  network->lookup = std::make_unique<StationLookup>(
      stationLookupOf(*network->plain, directoryNameOf(options.dat), files, dictionary));
  return network;
}

}  // namespace senrok::serve
