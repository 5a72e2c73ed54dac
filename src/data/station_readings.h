// The readings of the stations: those of the readings file for the names
// it lists, the dictionary's for the others.
#pragma once

#include <string>
#include <vector>

#include "common/file_source.h"
#include "common/reading_dictionary.h"
#include "common/station_lookup.h"
#include "common/text.h"
#include "data/railway_tables.h"
#include "data/readings_file.h"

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
