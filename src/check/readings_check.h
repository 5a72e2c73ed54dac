// The readings file checked against the route data it stands beside.
#pragma once

#include <string>
#include <vector>

#include "check/diagnostic.h"
#include "data/readings_file.h"
#include "text/text.h"

namespace senrok {

// The faults of `file` (named `fileName`) as diagnostics: its own, and a
// name that no station of `stationNames` (Shift-JIS) has, as a warning;
// no such warnings when the station names are unknown (null). Without a
// dictionary, one note that the readings come from the file alone.
Diagnostics checkReadingsFile(const ReadingsFile& file, const std::string& fileName,
                              const std::vector<Text>* stationNames, bool dictionary);

}  // namespace senrok
