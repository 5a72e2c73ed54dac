#include "data/loader.h"

#include <new>

#include "common/error.h"
#include "common/item_reader.h"
#include "common/sjis.h"
#include "data/builtin_lists.h"
#include "data/route_grammar.h"

namespace senrok {

std::optional<Text> dataDirectoryOf(const std::optional<std::string>& dat) {
  if (!dat || dat->empty()) return Text();
  std::optional<Text> dir = utf8ToSjis(*dat);
  if (dir && dir->back() != '/') *dir += '/';
  return dir;
}

Text routeFilePathOf(const Text& dataDir, const Text& commandTail) {
  Text tail = toCapitals(commandTail);
  size_t p = tail.find("/D");
  return dataDir + (p == Text::npos ? Text(kRouteFileName) : tail.substr(p + 2));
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
    Text train = block >= 1 && block <= kMaxLines ? tables.line[block].trainName[1] : Text();
    throw LoadError(e.number(), ErrorRegion::routeData, block, train);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, ErrorRegion::routeData, block);
  }
}

void loadFareTable(RailwayTables& tables, FileSource& files) {
  std::string bytes = files.readFile(tables.dataDir + kFareFileName);
  ItemReader reader(bytes);
  for (int r = 1; r <= kFareBrackets; ++r) {
    tables.fareLimitKm[r] = reader.readWhole();
    tables.fareYen[r] = reader.readWhole();
  }
}

void loadRailwayData(RailwayTables& tables, const Text& commandTail,
                     const std::optional<std::string>& dat, FileSource& files) {
  fillBuiltinTables(tables);

  std::optional<Text> dir = dataDirectoryOf(dat);
  if (!dir) throw LoadError(kBadFileName, ErrorRegion::none);
  tables.dataDir = *dir;

  try {
    if (tables.fareEnabled == 1) loadFareTable(tables, files);
    tables.routeFilePath = routeFilePathOf(tables.dataDir, commandTail);
  } catch (const SenrokError& e) {
    throw LoadError(e.number(), ErrorRegion::fareTable);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, ErrorRegion::fareTable);
  }

  std::string bytes;
  try {
    bytes = files.readFile(tables.routeFilePath);
  } catch (const SenrokError& e) {
    throw LoadError(e.number(), ErrorRegion::routeData, 0);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, ErrorRegion::routeData, 0);
  }
  parseRouteData(tables, bytes);
}

}  // namespace senrok
