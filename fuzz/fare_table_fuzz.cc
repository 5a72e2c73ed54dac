// Any bytes as a fare table: refused with the fare-table message or loaded,
// and any distance then finds its bracket or none.
#include <cstdint>
#include <string>

#include "common/error.h"
#include "data/fare.h"
#include "data/loader.h"
#include "support/memory_files.h"

using namespace senrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryFiles files;
  files.add("UNCHIN.DAT", std::string(reinterpret_cast<const char*>(data), size));
  RailwayTables tables;
  try {
    loadFareTable(tables, "", files);
  } catch (const SenrokError&) {
    return 0;
  }
  for (float km : {0.0f, 0.4f, 6.0f, 123.4f, 9999.0f, 40000.0f}) fareForDistance(tables, km);
  return 0;
}
