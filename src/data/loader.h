// Loading the fare table and the route-data file into the railway tables.
#pragma once

#include <optional>
#include <string>

#include "common/file_source.h"
#include "data/railway_tables.h"

namespace senrok {

inline constexpr char kRouteFileName[] = "SENROK.DAT";
inline constexpr char kFareFileName[] = "UNCHIN.DAT";

// What decides which files are read.
struct LoadOptions {
  // The command-line tail (capitals, leading blanks removed): the route-data
  // file is what follows "/D", or SENROK.DAT.
  Text commandTail;
  // The value of DAT, nothing when unset; "/" is appended where it lacks one.
  std::optional<std::string> dat;
  bool fares = false;  // "/U": read the fare table too
};

// Where the files were looked for, both under the data directory.
struct DataPaths {
  Text dataDir;        // "" for the current directory, else ending in "/"
  Text routeFilePath;
};

// Fills the built-in tables, reads the fare table when fares are on and
// reads the route-data file.
//
// A failure throws LoadError: region fareTable for the fare table and the
// choice of the route file name, routeData for the route-data file, none
// before (a DAT value without a Shift-JIS form).
DataPaths loadRailwayData(RailwayTables& tables, const LoadOptions& options, FileSource& files);

// The data directory for the value of DAT: empty when DAT is unset or
// empty, else the value in Shift-JIS ending in "/"; nothing when the value
// has no Shift-JIS form.
std::optional<Text> dataDirectoryOf(const std::optional<std::string>& dat);

// The route-data file: dataDir followed by the default name, or by what
// follows "/D" in the command-line tail, in capitals.
Text routeFilePathOf(const Text& dataDir, const Text& commandTail);

// Reads the 106 brackets of dataDir + "UNCHIN.DAT". Throws SenrokError.
void loadFareTable(RailwayTables& tables, const Text& dataDir, FileSource& files);

// Parses route data into lines 1.. of `tables`. Throws LoadError (region
// routeData) with the block being read.
void parseRouteData(RailwayTables& tables, const std::string& bytes);

}  // namespace senrok
