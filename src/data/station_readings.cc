/*
 * Builds a station lookup whose readings are worked out late, by a callback that parses the
 * readings file and joins it with the dictionary, name by name. The join converts each Shift-JIS
 * name to UTF-8, the form in which the file's entries are compared.
 */
#include "data/station_readings.h"

#include <algorithm>
#include <unordered_map>

#include "base/error.h"
#include "data/station_names.h"
#include "text/sjis.h"

namespace senrok {

std::vector<std::vector<std::string>> stationReadings(const std::vector<Text>& names,
                                                      const ReadingsFile& file,
                                                      ReadingDictionary& dictionary) {
  std::unordered_map<std::string, std::vector<std::string>> listed;
  for (const ReadingsEntry& entry : file.entries) {
    // Entries repeating a name are merged in file order: readings a, b and then b, c give a, b, c.
    std::vector<std::string>& readings = listed[entry.name];
    for (const std::string& r : entry.readings) {
      if (std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
    }
  }
  std::vector<std::vector<std::string>> out;
  out.reserve(names.size());
  for (const Text& name : names) {
    std::string utf8 = sjisToUtf8(name);
    auto it = listed.find(utf8);
    out.push_back(it != listed.end() ? it->second : dictionary.readingsOf(utf8));
  }
  return out;
}

ReadingsFile readReadingsFile(const std::string& directory, FileSource& files) {
  try {
    return parseReadingsFile(files.readFile(directory + kReadingsFileName));
  } catch (const SenrokError&) {
    return {};  // the file is not needed: names are still found as written
  }
}

StationLookup stationLookupOf(const RailwayTables& tables, const std::string& directory,
                              FileSource& files, ReadingDictionary& dictionary) {
  // `directory` is copied, but `files` and `dictionary` are held by reference and must outlive the
  // lookup, as this runs after the function has returned.
  auto makeReadings = [directory, &files, &dictionary](const std::vector<Text>& names) {
    return stationReadings(names, readReadingsFile(directory, files), dictionary);
  };
  return StationLookup(stationNamesOf(tables), makeReadings, dictionary);
}

}  // namespace senrok
