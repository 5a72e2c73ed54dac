#include "data/loader.h"

#include <new>

#include "base/error.h"
#include "text/item_reader.h"
#include "text/sjis.h"
#include "data/builtin_lists.h"
#include "data/route_grammar.h"

namespace senrok {
namespace {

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

}  // namespace

std::optional<Text> dataDirectoryOf(const std::optional<std::string>& dat) {
  if (!dat || dat->empty()) return Text();
  std::optional<Text> dir = utf8ToSjis(*dat);
  if (dir && dir->back() != '/') *dir += '/';
  return dir;
}

Text routeFilePathOf(const Text& dataDir, const std::string& commandTail) {
  std::optional<Text> sjisTail = utf8ToSjis(commandTail);
  if (!sjisTail) throw SenrokError(kBadFileName);
  Text tail = toCapitals(*sjisTail);
  size_t p = tail.find("/D");
  return dataDir + (p == Text::npos ? Text(kRouteFileName) : tail.substr(p + 2));
}

std::string directoryNameOf(const std::optional<std::string>& dat) {
  if (!dat || dat->empty()) return std::string();
  return dat->back() == '/' ? *dat : *dat + '/';
}

std::string routeFileNameOf(const std::string& directory, const std::string& commandTail) {
  // The "/D" of routeFilePathOf: ASCII bytes stand for themselves in both
  // encodings, and the tail is not in capitals here.
  size_t p = switchPosition(commandTail, 'D');
  return directory + (p == std::string::npos ? std::string(kRouteFileName) : commandTail.substr(p + 2));
}

void parseRouteData(RailwayTables& tables, const std::string& bytes) {
  int block = 0;
  try {
    ItemReader reader(bytes);
    Text item = readHeading(reader, tables.asOfText);
    block = 1;
    while (item != kEndOfData) {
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
  std::optional<Text> dir = dataDirectoryOf(options.dat);
  if (!dir) throw LoadError(kBadFileName, ErrorRegion::none);
  paths.dataDir = *dir;
  const std::string directory = directoryNameOf(options.dat);
  paths.fareFileName = directory + kFareFileName;

  std::string reading;  // the file a failure is told with
  try {
    inRegion(ErrorRegion::fareTable, 0, [&] {
      reading = directory + kFareFileName;
      if (options.fares) loadFareTable(tables, directory, files);
      paths.routeFilePath = routeFilePathOf(paths.dataDir, options.commandTail);
      paths.routeFileName = routeFileNameOf(directory, options.commandTail);
    });
    reading = paths.routeFileName;
    std::string bytes =
        inRegion(ErrorRegion::routeData, 0, [&] { return files.readFile(paths.routeFileName); });
    parseRouteData(tables, bytes);
  } catch (LoadError& error) {
    error.setFile(reading);
    throw;
  }
  return paths;
}

}  // namespace senrok
