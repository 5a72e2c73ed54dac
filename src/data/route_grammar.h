// The grammar of the route-data file, read item by item: the loader fills
// the railway tables with it and the checker walks files with it, so both
// accept and refuse exactly the same data.
#pragma once

#include <cstddef>
#include <vector>

#include "data/railway_tables.h"
#include "text/item_reader.h"

namespace senrok {

inline constexpr char kEndOfData[] = "EOF";
inline constexpr char kEndOfStations[] = "E";

bool isComment(const Text& item);

// What an item of a line block stands for. The item that ends the stations
// ("E") is read as the name of the station after the last.
enum class BlockPart { lineName, trainNames, kind, mask, stationName, secondName, km, speed };

// Where the items of one block lie in the data, for the checker.
struct BlockTrace {
  struct Item {
    BlockPart part;
    int index;  // the train of a mask, the station, the section of a speed
    size_t offset;
  };
  std::vector<Item> items;  // every item read, in order; comments as line names
  // The item being read, or last read, when the block ended: on a fault,
  // the item at fault.
  BlockPart part = BlockPart::lineName;
  int index = 0;
  int trainCount = 0;  // the names of the train-names item, once read
  int markCount = 0;   // the section marks read so far

  // The offset of the last item read as (part, index); 0 when there is none.
  size_t offsetOf(BlockPart part, int index = 0) const;
};

// Skips the leading comments and takes the as-of line when the first other
// item holds "現在"; returns the item after them. Throws SenrokError.
Text readHeading(ItemReader& reader, Text& asOfText);

// Reads the block whose first item (a comment or the line name) the reader
// has just returned as `firstItem` into `line`, a line of fresh tables.
// Throws SenrokError at the first fault: a read that fails, or a value the
// tables have no room for (kSubscriptOutOfRange), or a section speed that is
// not positive (kDivisionByZero). `trace`, when given, is told every item.
void readBlock(ItemReader& reader, Line& line, const Text& firstItem, BlockTrace* trace = nullptr);

}  // namespace senrok
