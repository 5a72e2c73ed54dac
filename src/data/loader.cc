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

// Where "/x" or "/X" first stands in `text`, npos when nowhere.
size_t switchPosition(const std::string& text, char capital) {
  for (size_t p = text.find('/'); p != std::string::npos; p = text.find('/', p + 1)) {
    if (p + 1 < text.size() && (text[p + 1] == capital || text[p + 1] == capital + ('a' - 'A'))) return p;
  }
  return std::string::npos;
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

void loadFareTable(RailwayTables& tables, const std::string& directory, FileSource& files) {
  std::string bytes = files.readFile(directory + kFareFileName);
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
  std::string directory;  // as given
  if (options.dat && !options.dat->empty()) {
    directory = *options.dat;
    if (directory.back() != '/') directory += '/';
    std::optional<Text> dir = utf8ToSjis(*options.dat);
    if (!dir) throw LoadError(kBadFileName, ErrorRegion::none);
    paths.dataDir = *dir;
    if (paths.dataDir.back() != '/') paths.dataDir += '/';
  }

  inRegion(ErrorRegion::fareTable, 0, [&] {
    if (options.fares) loadFareTable(tables, directory, files);
    std::optional<Text> sjisTail = utf8ToSjis(options.commandTail);
    if (!sjisTail) throw SenrokError(kBadFileName);
    Text tail = toCapitals(*sjisTail);
    size_t p = tail.find("/D");
    paths.routeFilePath =
        paths.dataDir + (p == Text::npos ? Text(kRouteFileName) : tail.substr(p + 2));
    // The same "/D": ASCII bytes stand for themselves in both encodings.
    size_t typed = switchPosition(options.commandTail, 'D');
    paths.routeFileName =
        directory + (typed == std::string::npos ? std::string(kRouteFileName)
                                                : options.commandTail.substr(typed + 2));
  });
  std::string bytes =
      inRegion(ErrorRegion::routeData, 0, [&] { return files.readFile(paths.routeFileName); });
  parseRouteData(tables, bytes);
  return paths;
}

}  // namespace senrok
