// Loading the fare table and the route-data file into the railway tables.
#pragma once

#include <optional>

#include "common/file_source.h"
#include "data/railway_tables.h"

namespace senrok {

inline constexpr char kRouteFileName[] = "SENROK.DAT";
inline constexpr char kFareFileName[] = "UNCHIN.DAT";

// Fills the built-in tables, sets dataDir from `dat` (the value of DAT,
// nothing when unset; "/" appended where it lacks one), reads the fare table
// when tables.fareEnabled is 1 and reads the route-data file: the default
// name, or what follows "/D" in the command-line tail (capitals, leading
// blanks removed), placed under dataDir.
//
// A failure throws LoadError: region fareTable for the fare table and the
// choice of the route file name, routeData for the route-data file, none
// before (a DAT value without a Shift-JIS form).
void loadRailwayData(RailwayTables& tables, const Text& commandTail,
                     const std::optional<std::string>& dat, FileSource& files);

// The data directory for the value of DAT: empty when DAT is unset or
// empty, else the value in Shift-JIS ending in "/"; nothing when the value
// has no Shift-JIS form.
std::optional<Text> dataDirectoryOf(const std::optional<std::string>& dat);

// The route-data file: dataDir followed by the default name, or by what
// follows "/D" in the command-line tail, in capitals.
Text routeFilePathOf(const Text& dataDir, const Text& commandTail);

// Reads the 106 brackets of dataDir + "UNCHIN.DAT". Throws SenrokError.
void loadFareTable(RailwayTables& tables, FileSource& files);

// Parses route data into lines 1.. of `tables`. Throws LoadError (region
// routeData) with the block being read.
void parseRouteData(RailwayTables& tables, const std::string& bytes);

}  // namespace senrok
