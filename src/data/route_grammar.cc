/*
 * Turns the item stream into a heading and line blocks, with faults thrown as SenrokError at the
 * first item that does not fit. readHeading must run first; the item it returns is then passed to
 * readBlock, because the reader has already moved past it. Inside a block, BlockItems wraps each
 * read so that an optional trace learns what was expected before the read and where the item lay
 * after it.
 */
#include "data/route_grammar.h"

#include "base/error.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Made on first use, so that no converter is opened before it is needed.
const Text& asOfMark() {
  static const Text mark = sj("現在");
  return mark;
}

// Reads the items of a block, telling the trace what each one is.
class BlockItems {
 public:
  BlockItems(ItemReader& reader, BlockTrace* trace) : reader_(reader), trace_(trace) {}

  Text text(BlockPart part, int index = 0) {
    expect(part, index);
    Text item = reader_.readText();
    found();
    return item;
  }
  float real(BlockPart part, int index) {
    expect(part, index);
    float value = reader_.readReal();
    found();
    return value;
  }
  int16_t whole(BlockPart part, int index = 0) {
    expect(part, index);
    int16_t value = reader_.readWhole();
    found();
    return value;
  }
  // The item the reader returned last stands for (part, index).
  void found(BlockPart part, int index) {
    // The read has already happened, so only the record is made; this serves a block's first item.
    expect(part, index);
    found();
  }
  void count(int trains, int marks) {
    if (trace_) trace_->trainCount = trains, trace_->markCount = marks;
  }

 private:
  // Set before reading, so that when the read throws, the trace still names the item at fault.
  void expect(BlockPart part, int index) {
    if (trace_) trace_->part = part, trace_->index = index;
  }
  void found() {
    if (trace_) trace_->items.push_back({trace_->part, trace_->index, reader_.itemStart()});
  }

  ItemReader& reader_;
  BlockTrace* trace_;
};

// Splits the train-names item at each "・" into the line's train slots.
int splitTrainNames(const Text& item, Line& line) {
  // An item without a separator, even an empty one, gives one train.
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t sep = item.find(kTrainSeparator, start);
    if (++count > kMaxTrains) throw SenrokError(kSubscriptOutOfRange);
    line.trainName[count] = item.substr(start, sep == Text::npos ? Text::npos : sep - start);
    if (sep == Text::npos) return count;
    // sizeof counts the terminating zero, so 3 - 1 steps over the two bytes of the separator.
    start = sep + sizeof kTrainSeparator - 1;
  }
}

}  // namespace

bool isComment(const Text& item) { return startsWith(item, "'"); }

size_t BlockTrace::offsetOf(BlockPart wanted, int wantedIndex) const {
  // Searched from the end because skipped comments are also recorded as line names; the last one
  // is the real name.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->part == wanted && it->index == wantedIndex) return it->offset;
  }
  return 0;
}

Text readHeading(ItemReader& reader, Text& asOfText) {
  Text item = reader.readText();
  while (isComment(item)) item = reader.readText();
  if (contains(item, asOfMark())) {
    asOfText = item;
    item = reader.readText();
  }
  return item;
}

void readBlock(ItemReader& reader, Line& line, const Text& firstItem, BlockTrace* trace) {
  BlockItems items(reader, trace);
  Text item = firstItem;
  items.found(BlockPart::lineName, 0);
  while (isComment(item)) item = items.text(BlockPart::lineName);
  line.name = item;
  int trains = splitTrainNames(items.text(BlockPart::trainNames), line);
  items.count(trains, 0);
  line.kind = items.whole(BlockPart::kind);
  if (line.kind < 1 || line.kind > kKindCount) throw SenrokError(kSubscriptOutOfRange);
  for (int k = 1; k <= trains; ++k) line.trainSections[k] = items.whole(BlockPart::mask, k);

  item = items.text(BlockPart::stationName, 1);
  int s = 0;
  int marks = 0;
  while (item != kEndOfStations) {
    if (++s > kMaxStations) throw SenrokError(kSubscriptOutOfRange);
    Station& station = line.station[s];
    station.placeName = item;
    Text second = items.text(BlockPart::secondName, s);
    size_t star = second.find('*');
    if (star != Text::npos) {
      second.erase(star, 1);
      items.count(trains, ++marks);
      if (marks >= kMaxSections) throw SenrokError(kSubscriptOutOfRange);
      // The first mark gives 2 | 1 = 3, closing section 1 and opening section 2. Unmarked stations
      // after it get 1 << 1 = 2.
      station.sections = static_cast<int16_t>((1 << marks) | (1 << (marks - 1)));
    } else {
      station.sections = static_cast<int16_t>(1 << marks);
    }
    station.stationName = second.empty() ? station.placeName : second;
    station.km = items.real(BlockPart::km, s);
    // Updated for each complete station, so a block that fails later still counts those already
    // read.
    line.stationCount = static_cast<int16_t>(s);
    item = items.text(BlockPart::stationName, s + 1);
  }
  line.stationCount = static_cast<int16_t>(s);
  // Marks separate sections, so there is one more speed than marks; the check above keeps this
  // within the 10 slots.
  for (int k = 1; k <= marks + 1; ++k) {
    line.sectionSpeed[k] = items.whole(BlockPart::speed, k);
    // A speed that is not positive would divide by zero in every ride time.
    if (line.sectionSpeed[k] <= 0) throw SenrokError(kDivisionByZero);
  }
}

}  // namespace senrok
