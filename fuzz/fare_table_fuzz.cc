// Any bytes as a fare table: refused with the fare-table message or loaded,
// and any distance then finds its bracket or none. The check of the same
// bytes finds an error exactly when loading refuses them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/error.h"
#include "check/fare_check.h"
#include "data/fare.h"
#include "data/loader.h"
#include "support/memory_files.h"
#include "text/data_encoding.h"

using namespace senrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryFiles files;
  files.add("UNCHIN.DAT", bytes);
  RailwayTables tables;
  // The check reads the file as the loader does: UTF-8 converted first.
  bool checkedFaulty = errorCount(checkFareTable(shiftJisData(bytes), "F.DAT", 0, Text())) > 0;
  try {
    loadFareTable(tables, "", files);
  } catch (const SenrokError&) {
    if (!checkedFaulty) std::abort();
    return 0;
  }
  if (checkedFaulty) std::abort();
  for (float km : {0.0f, 0.4f, 6.0f, 123.4f, 9999.0f, 40000.0f}) fareForDistance(tables, km);
  return 0;
}
