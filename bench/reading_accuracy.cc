// How well typed readings find real stations: for each station of a list
// of names with their readings written by hand, whether the station is
// among the first three answers when its reading is typed in hiragana, in
// Hepburn (with and without macrons) and as keyed into an input method.
//
//   reading_accuracy DATA_DIR READINGS_LIST [--without-file] [--unidic]
//
// Names of the list that no station has are only read: how often their
// reading is among the dictionary's.
//
// DATA_DIR holds SENROK.DAT and, unless --without-file, YOMI.TXT. The
// dictionary is IPAdic, with UniDic beside it when --unidic is given.
// A measurement, not a test: it prints figures and the names missed.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "data/station_names.h"
#include "data/station_readings.h"
#include "platform/disk_files.h"
#include "platform/mecab_dictionary.h"
#include "services/reading_dictionary.h"
#include "support/file_bytes.h"
#include "support/romaji.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

struct Known {
  std::string name, reading;
};

std::vector<Known> readList(const std::string& path) {
  std::vector<Known> out;
  std::string bytes = fileBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    std::string line = bytes.substr(start, end - start);
    start = end == std::string::npos ? bytes.size() : end + 1;
    size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    out.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return out;
}

std::string withoutMacrons(const std::string& romaji) {
  std::string out;
  for (char32_t c : codePointsOf(romaji))
    out += c == U'ō' ? std::string("o") : c == U'ū' ? std::string("u") : utf8Of(c);
  return out;
}

int run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: reading_accuracy DATA_DIR READINGS_LIST [--without-file] [--unidic]\n");
    return 2;
  }
  std::string dir = std::string(argv[1]) + "/";
  bool withFile = true, unidic = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--without-file") == 0) withFile = false;
    if (std::strcmp(argv[i], "--unidic") == 0) unidic = true;
  }
  RailwayTables tables;
  fillBuiltinTables(tables);
  parseRouteData(tables, fileBytes(dir + "SENROK.DAT"));
  std::vector<MecabDictionaryFile> files = debianMecabDictionaries();
  if (unidic) files.push_back({"/var/lib/mecab/dic/unidic", 20});
  MecabDictionary dictionary(files);
  DiskFiles disk;
  ReadingsFile readingsFile = withFile ? readReadingsFile(dir, disk) : ReadingsFile{};
  StationLookup lookup(
      stationNamesOf(tables),
      [&](const std::vector<Text>& names) {
        return stationReadings(names, readingsFile, dictionary);
      },
      dictionary);

  std::vector<Known> known = readList(argv[2]);
  struct Form {
    const char* name;
    std::string (*spell)(const std::string&);
    int found = 0;
    std::string missed;
  };
  Form forms[] = {
      {"hiragana", [](const std::string& r) { return r; }, 0, {}},
      {"Hepburn", [](const std::string& r) { return hepburnOf(r); }, 0, {}},
      {"Hepburn without macrons",
       [](const std::string& r) { return withoutMacrons(hepburnOf(r)); },
       0,
       {}},
      {"word-processor romaji", [](const std::string& r) { return wordProcessorOf(r); }, 0, {}},
  };
  int stations = 0, readingKnown = 0, firstReading = 0;
  int elsewhere = 0, elsewhereKnown = 0, elsewhereFirst = 0;
  for (const Known& k : known) {
    Text sjisName = sj(k.name);
    size_t station = 0;
    while (station < lookup.names().size() && lookup.names()[station] != sjisName) ++station;
    if (station == lookup.names().size()) {  // not in this network: its readings alone
      std::vector<std::string> readings =
          stationReadings({sjisName}, readingsFile, dictionary).front();
      ++elsewhere;
      for (const std::string& r : readings) elsewhereKnown += r == k.reading;
      if (!readings.empty() && readings.front() == k.reading) ++elsewhereFirst;
      continue;
    }
    ++stations;
    const std::vector<std::string>& readings = lookup.index().readingsOf(station);
    if (!readings.empty() && readings.front() == k.reading) ++firstReading;
    for (const std::string& r : readings) readingKnown += r == k.reading;
    for (Form& form : forms) {
      std::string typed = form.spell(k.reading);
      bool found = false;
      for (const StationCandidate& c : lookup.find(codePointsOf(typed), 3))
        found |= c.station == station;
      if (found) {
        ++form.found;
      } else {
        form.missed += " " + k.name + "(" + typed + ")";
      }
    }
  }
  if (elsewhere > 0) {
    std::printf(
        "%d names of no station of the network: the reading among their readings: %d (%.1f %%), "
        "as the first: %d (%.1f %%)\n",
        elsewhere, elsewhereKnown, 100.0 * elsewhereKnown / elsewhere, elsewhereFirst,
        100.0 * elsewhereFirst / elsewhere);
  }
  if (stations == 0) return 0;
  std::printf("%d stations, readings %s, dictionaries: IPAdic%s\n", stations,
              withFile ? "from the dictionary and YOMI.TXT" : "from the dictionary alone",
              unidic ? " and UniDic" : "");
  std::printf(
      "  the reading among the station's readings: %d (%.1f %%), as the first: %d (%.1f %%)\n",
      readingKnown, 100.0 * readingKnown / stations, firstReading, 100.0 * firstReading / stations);
  for (const Form& form : forms) {
    std::printf("  %-24s in the first three: %d (%.1f %%)%s%s\n", form.name, form.found,
                100.0 * form.found / stations,
                form.missed.empty() ? "" : "; missed:", form.missed.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace senrok

int main(int argc, char** argv) { return senrok::run(argc, argv); }
