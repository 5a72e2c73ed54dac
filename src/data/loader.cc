#include "data/loader.h"

#include <new>

#include "common/error.h"
#include "common/item_reader.h"
#include "common/sjis.h"
#include "data/builtin_lists.h"

namespace senrok {
namespace {

const Text kAsOfMark = sj("現在");

bool isComment(const Text& item) { return startsWith(item, "'"); }

// Runs `step`, giving any error it raises the region (and the block) the
// load message reports it by.
template <typename Step>
auto inRegion(ErrorRegion region, int block, Step&& step) {
  try {
    return step();
  } catch (const LoadError&) {
    throw;
  } catch (const SenrokError& e) {
    throw LoadError(e.number(), region, block);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, region, block);
  }
}

// Splits the train-names item at each "・" into the line's train slots.
int splitTrainNames(const Text& item, Line& line) {
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t sep = item.find(kTrainSeparator, start);
    if (++count > kMaxTrains) throw SenrokError(kSubscriptOutOfRange);
    line.trainName[count] = item.substr(start, sep == Text::npos ? Text::npos : sep - start);
    if (sep == Text::npos) return count;
    start = sep + sizeof kTrainSeparator - 1;
  }
}

void readBlock(ItemReader& reader, Line& line, Text& item) {
  while (isComment(item)) item = reader.readText();
  line.name = item;
  int trains = splitTrainNames(reader.readText(), line);
  line.kind = reader.readWhole();
  if (line.kind < 1 || line.kind > kKindCount) throw SenrokError(kSubscriptOutOfRange);
  for (int k = 1; k <= trains; ++k) line.trainSections[k] = reader.readWhole();

  item = reader.readText();
  int s = 0;
  int marks = 0;
  while (item != "E") {
    if (++s > kMaxStations) throw SenrokError(kSubscriptOutOfRange);
    Station& station = line.station[s];
    station.placeName = item;
    Text second = reader.readText();
    size_t star = second.find('*');
    if (star != Text::npos) {
      second.erase(star, 1);
      if (++marks >= kMaxSections) throw SenrokError(kSubscriptOutOfRange);
      station.sections = static_cast<int16_t>((1 << marks) | (1 << (marks - 1)));
    } else {
      station.sections = static_cast<int16_t>(1 << marks);
    }
    station.stationName = second.empty() ? station.placeName : second;
    station.km = reader.readReal();
    line.stationCount = static_cast<int16_t>(s);
    item = reader.readText();
  }
  line.stationCount = static_cast<int16_t>(s);
  for (int k = 1; k <= marks + 1; ++k) {
    line.sectionSpeed[k] = reader.readWhole();
    // A speed that is not positive would divide by zero in every ride time.
    if (line.sectionSpeed[k] <= 0) throw SenrokError(kDivisionByZero);
  }
}

}  // namespace

void parseRouteData(RailwayTables& tables, const std::string& bytes) {
  int block = 0;
  try {
    ItemReader reader(bytes);
    Text item = reader.readText();
    while (isComment(item)) item = reader.readText();
    if (contains(item, kAsOfMark)) {
      tables.asOfText = item;
      item = reader.readText();
    }
    block = 1;
    while (item != "EOF") {
      if (block > kMaxLines) throw SenrokError(kSubscriptOutOfRange);
      readBlock(reader, tables.line[block], item);
      ++block;
      item = reader.readText();
    }
    tables.lineCount = static_cast<int16_t>(block - 1);
  } catch (const SenrokError& e) {
    // The block message names the first train the block holds so far.
    Text train = block >= 1 && block <= kMaxLines ? tables.line[block].trainName[1] : Text();
    throw LoadError(e.number(), ErrorRegion::routeData, block, train);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, ErrorRegion::routeData, block);
  }
}

void loadFareTable(RailwayTables& tables, const Text& dataDir, FileSource& files) {
  std::string bytes = files.readFile(dataDir + kFareFileName);
  ItemReader reader(bytes);
  for (int r = 1; r <= kFareBrackets; ++r) {
    tables.fareLimitKm[r] = reader.readWhole();
    tables.fareYen[r] = reader.readWhole();
  }
  tables.hasFares = true;
}

DataPaths loadRailwayData(RailwayTables& tables, const LoadOptions& options, FileSource& files) {
  fillBuiltinTables(tables);

  DataPaths paths;
  if (options.dat && !options.dat->empty()) {
    std::optional<Text> dir = utf8ToSjis(*options.dat);
    if (!dir) throw LoadError(kBadFileName, ErrorRegion::none);
    paths.dataDir = *dir;
    if (paths.dataDir.back() != '/') paths.dataDir += '/';
  }

  inRegion(ErrorRegion::fareTable, 0, [&] {
    if (options.fares) loadFareTable(tables, paths.dataDir, files);
    Text tail = toCapitals(options.commandTail);
    size_t p = tail.find("/D");
    paths.routeFilePath =
        paths.dataDir + (p == Text::npos ? Text(kRouteFileName) : tail.substr(p + 2));
  });
  std::string bytes =
      inRegion(ErrorRegion::routeData, 0, [&] { return files.readFile(paths.routeFilePath); });
  parseRouteData(tables, bytes);
  return paths;
}

}  // namespace senrok
