// The readings of the stations: those of the readings file for the names
// it lists, the dictionary's for the others.
#pragma once

#include <string>
#include <vector>

#include "data/railway_tables.h"
#include "data/readings_file.h"
#include "data/station_lookup.h"
#include "services/file_source.h"
#include "services/reading_dictionary.h"
#include "text/text.h"

namespace senrok {

// For each of `names` (Shift-JIS), its readings in hiragana, the likeliest
// first. A name the file lists has the file's readings alone.
std::vector<std::vector<std::string>> stationReadings(const std::vector<Text>& names,
                                                      const ReadingsFile& file,
                                                      ReadingDictionary& dictionary);

// The readings file of the data directory `directory` (a directoryNameOf):
// nothing when it is missing or cannot be read.
ReadingsFile readReadingsFile(const std::string& directory, FileSource& files);

// The lookup of the stations of `tables`, whose readings are made from the
// readings file and `dictionary` when first needed.
StationLookup stationLookupOf(const RailwayTables& tables, const std::string& directory,
                              FileSource& files, ReadingDictionary& dictionary);

}  // namespace senrok
