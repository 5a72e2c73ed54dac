// Loading the fare table and the route-data file into the railway tables.
#pragma once

#include <optional>
#include <string>

#include "data/railway_tables.h"
#include "services/file_source.h"

namespace senrok {

inline constexpr char kRouteFileName[] = "SENROK.DAT";
inline constexpr char kFareFileName[] = "UNCHIN.DAT";

// What decides which files are read. Files are opened by the names as the
// user gave them, in UTF-8: several characters share one Shift-JIS form.
struct LoadOptions {
  // The command-line tail as typed (leading blanks removed, letters as
  // given): the route-data file is what follows the first "/D" or "/d", or
  // SENROK.DAT.
  std::string commandTail;
  // The value of DAT, nothing when unset; "/" is appended where it lacks one.
  std::optional<std::string> dat;
  bool fares = false;  // "/U": read the fare table too
};

// The names the data files were looked for by, both under the data
// directory.
struct DataPaths {
  std::string routeFileName;
  // The fare table file's name, read or not.
  std::string fareFileName;
};

// Fills the built-in tables, reads the fare table when fares are on and
// reads the route-data file.
//
// A failure throws LoadError: region fareTable for the fare table and the
// choice of the route file name, routeData for the route-data file, none
// before (a DAT value without a Shift-JIS form). A command-line tail
// without a Shift-JIS form is kBadFileName in region fareTable: the
// original system could name neither.
DataPaths loadRailwayData(RailwayTables& tables, const LoadOptions& options, FileSource& files);

// Whether a value of DAT can be used: unset, or with a Shift-JIS form.
bool isUsableDataDirectory(const std::optional<std::string>& dat);

// The data directory and the route-data file as the file system gets them:
// DAT as given ("" when unset or empty, else ending in "/"), and under it
// the default name or what follows "/D" or "/d" in the tail, as typed.
std::string directoryNameOf(const std::optional<std::string>& dat);
std::string routeFileNameOf(const std::string& directory, const std::string& commandTail);

// Reads the 106 brackets of `directory` + "UNCHIN.DAT" (a directoryNameOf).
// Throws SenrokError.
void loadFareTable(RailwayTables& tables, const std::string& directory, FileSource& files);

// Parses route data into lines 1.. of `tables`. Throws LoadError (region
// routeData) with the block being read.
void parseRouteData(RailwayTables& tables, const std::string& bytes);

}  // namespace senrok
