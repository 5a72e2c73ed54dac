/*
 * Loads the railway tables in a fixed order: the built-in lists, the fare table if asked for, then
 * the route file. Errors raised while reading become LoadError with the region and block they
 * arose in, and loadRailwayData adds the file name before passing them on. The tables are filled
 * in place, so a failed load leaves behind what was read before the error.
 */
#include "data/loader.h"

#include <new>

#include "base/error.h"
#include "data/builtin_lists.h"
#include "data/route_grammar.h"
#include "text/data_encoding.h"
#include "text/item_reader.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Runs `step`, giving any error it raises the region (and the block) the
// load message reports it by.
template <typename Step>
auto inRegion(ErrorRegion region, int block, Step&& step) {
  try {
    return step();
  } catch (const LoadError&) {
    // A LoadError already carries its own region and block, so it goes on unchanged.
    throw;
  } catch (const SenrokError& e) {
    throw LoadError(e.number(), region, block);
  } catch (const std::bad_alloc&) {
    throw LoadError(kOutOfStringSpace, region, block);
  }
}

// Where "/x" or "/X" first stands in `text`, npos when nowhere.
size_t switchPosition(const std::string& text, char capital) {
  // A slash followed by another letter is passed over: for 'D', "/C/Dx" gives 2.
  for (size_t p = text.find('/'); p != std::string::npos; p = text.find('/', p + 1)) {
    if (p + 1 < text.size() && (text[p + 1] == capital || text[p + 1] == capital + ('a' - 'A')))
      return p;
  }
  return std::string::npos;
}

}  // namespace

bool isUsableDataDirectory(const std::optional<std::string>& dat) {
  return !dat || utf8ToSjis(*dat).has_value();
}

std::string directoryNameOf(const std::optional<std::string>& dat) {
  if (!dat || dat->empty()) return std::string();
  // "data" becomes "data/" so that a file name can be appended directly; an unset or empty DAT
  // gives no prefix at all.
  return dat->back() == '/' ? *dat : *dat + '/';
}

std::string routeFileNameOf(const std::string& directory, const std::string& commandTail) {
  size_t p = switchPosition(commandTail, 'D');
  // Everything after the switch's two characters is the name: directory "data/" with the tail
  // "/DX.DAT" gives "data/X.DAT".
  return directory +
         (p == std::string::npos ? std::string(kRouteFileName) : commandTail.substr(p + 2));
}

void parseRouteData(RailwayTables& tables, const std::string& bytes) {
  int block = 0;
  try {
    ItemReader reader(bytes);
    Text item = readHeading(reader, tables.asOfText);
    // Until here a failure counts as block 0, the heading; from now on it belongs to a line block.
    block = 1;
    while (item != kEndOfData) {
      // Checked before the block is read, so no write goes past the last line of the table.
      if (block > kMaxLines) throw SenrokError(kSubscriptOutOfRange);
      readBlock(reader, tables.line[block], item);
      ++block;
      item = reader.readText();
    }
    // The counter stands one past the last block read: after two blocks it is 3, giving a count of
    // 2.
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
  std::string bytes = shiftJisData(files.readFile(directory + kFareFileName));
  ItemReader reader(bytes);
  for (int r = 1; r <= kFareBrackets; ++r) {
    tables.fareLimitKm[r] = reader.readWhole();
    tables.fareYen[r] = reader.readWhole();
  }
  // Set last, so a read that throws partway does not mark the fares as present.
  tables.hasFares = true;
}

DataPaths loadRailwayData(RailwayTables& tables, const LoadOptions& options, FileSource& files) {
  fillBuiltinTables(tables);

  DataPaths paths;
  if (!isUsableDataDirectory(options.dat)) throw LoadError(kBadFileName, ErrorRegion::none);
  const std::string directory = directoryNameOf(options.dat);
  paths.fareFileName = directory + kFareFileName;

  std::string reading;  // the file a failure is told with
  try {
    inRegion(ErrorRegion::fareTable, 0, [&] {
      reading = directory + kFareFileName;
      if (options.fares) loadFareTable(tables, directory, files);
      // This runs even when fares are not loaded, and a failure here is reported under the fare
      // table's region and file name.
      if (!utf8ToSjis(options.commandTail)) throw SenrokError(kBadFileName);
      paths.routeFileName = routeFileNameOf(directory, options.commandTail);
    });
    // Must change before the route file is opened, or its failure would be told with the fare
    // file's name.
    reading = paths.routeFileName;
    std::string bytes = inRegion(ErrorRegion::routeData, 0,
                                 [&] { return shiftJisData(files.readFile(paths.routeFileName)); });
    parseRouteData(tables, bytes);
  } catch (LoadError& error) {
    error.setFile(reading);
    throw;
  }
  return paths;
}

}  // namespace senrok
