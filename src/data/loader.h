// Loading the fare table and the route-data file into the railway tables.
#pragma once

#include <optional>
#include <string>

#include "services/file_source.h"
#include "data/railway_tables.h"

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

// Where the files were looked for, both under the data directory: as
// Shift-JIS texts (the tail in capitals), and the name the route-data file
// was opened by.
struct DataPaths {
  Text dataDir;        // "" for the current directory, else ending in "/"
  Text routeFilePath;
  std::string routeFileName;
  // The fare table file's name under the data directory, read or not.
  std::string fareFileName;
};

// Fills the built-in tables, reads the fare table when fares are on and
// reads the route-data file.
//
// A failure throws LoadError: region fareTable for the fare table and the
// choice of the route file name, routeData for the route-data file, none
// before (a DAT value without a Shift-JIS form, which the texts need).
DataPaths loadRailwayData(RailwayTables& tables, const LoadOptions& options, FileSource& files);

// The data directory for the value of DAT: empty when DAT is unset or
// empty, else the value in Shift-JIS ending in "/"; nothing when the value
// has no Shift-JIS form.
std::optional<Text> dataDirectoryOf(const std::optional<std::string>& dat);

// The route-data file's text: dataDir followed by the default name, or by
// what follows "/D" in the command-line tail, in Shift-JIS capitals. Throws
// SenrokError(kBadFileName) for a tail without a Shift-JIS form.
Text routeFilePathOf(const Text& dataDir, const std::string& commandTail);

// The same two as the file system gets them: DAT as given ("" or ending in
// "/"), and under it the default name or what follows "/D" or "/d", as
// typed.
std::string directoryNameOf(const std::optional<std::string>& dat);
std::string routeFileNameOf(const std::string& directory, const std::string& commandTail);

// Reads the 106 brackets of `directory` + "UNCHIN.DAT" (a directoryNameOf).
// Throws SenrokError.
void loadFareTable(RailwayTables& tables, const std::string& directory, FileSource& files);

// Parses route data into lines 1.. of `tables`. Throws LoadError (region
// routeData) with the block being read.
void parseRouteData(RailwayTables& tables, const std::string& bytes);

}  // namespace senrok
