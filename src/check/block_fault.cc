#include "check/block_fault.h"

#include <utility>

#include "check/check_text.h"

namespace senrok {
namespace {

std::string str(long value) { return std::to_string(value); }

// True for an item the loader would take as a number.
bool isNumberItem(std::string_view bytes) {
  try {
    ItemReader(bytes).readReal();
    return true;
  } catch (const SenrokError& e) {
    return e.number() == kOverflow;
  }
}

std::string partName(const Line& line, const BlockTrace& trace) {
  switch (trace.part) {
    case BlockPart::lineName: return "線名";
    case BlockPart::trainNames: return "列車名";
    case BlockPart::kind: return "種別";
    case BlockPart::mask: return trainLabel(line, trace.index) + "の区間指定";
    case BlockPart::stationName: return "駅";
    case BlockPart::secondName: return stationLabel(line, trace.index) + "の第二駅名";
    case BlockPart::km: return stationLabel(line, trace.index) + "のキロ程";
    case BlockPart::speed: return "区間" + str(trace.index) + "の速度";
  }
  return "";
}

// What most often puts a text where a number belongs.
std::string mismatchHint(const Line& line, const BlockTrace& trace) {
  switch (trace.part) {
    case BlockPart::mask:
      return "列車が" + str(trace.trainCount) + "本なので区間指定も" + str(trace.trainCount) +
             "個です";
    case BlockPart::km: {
      const Station& station = line.station[trace.index];
      // The speeds read as a station: the "E" before them is missing.
      if (isNumberItem(station.placeName)) {
        return "駅名" + quoted(station.placeName) + "が数です。駅の並びを終える E がないようです";
      }
      if (station.stationName != station.placeName && isNumberItem(station.stationName)) {
        return "第二駅名が" + quoted(station.stationName) + "です。カンマが一つ足りないようです";
      }
      return "";
    }
    case BlockPart::speed:
      return "区切り * が" + str(trace.markCount) + "個なので速度は" + str(trace.markCount + 1) +
             "個です";
    default: return "";
  }
}

int trainNamesIn(std::string_view item) {
  int count = 1;
  for (size_t p = item.find(kTrainSeparator); p != std::string_view::npos;
       p = item.find(kTrainSeparator, p + sizeof kTrainSeparator - 1)) {
    ++count;
  }
  return count;
}

// Stations and section marks from the station whose first name is at
// `offset` up to the end of the stations.
std::pair<int, int> stationsFrom(ItemReader reader, size_t offset) {
  reader.restartAt(offset);
  int stations = 0, marks = 0;
  try {
    while (true) {
      Text item = reader.readText();
      if (item == kEndOfStations || item == kEndOfData) break;
      marks += contains(reader.readText(), "*");
      reader.readText();
      ++stations;
    }
  } catch (const SenrokError&) {
    // the end of the file ends the count
  }
  return {stations, marks};
}

std::string overflowText(const BlockTrace& trace, const ItemReader& reader) {
  switch (trace.part) {
    case BlockPart::kind: return "種別は1～5です（" + quoted(reader.itemBytes()) + "）";
    case BlockPart::trainNames:
      return "列車が" + str(kMaxTrains) + "本を超えています（" +
             str(trainNamesIn(reader.itemBytes())) + "本）";
    case BlockPart::stationName: {
      int more = stationsFrom(reader, reader.itemStart()).first;
      return "駅数が" + str(kMaxStations) + "を超えています（" + str(kMaxStations + more) + "駅）";
    }
    default: {  // the mark of one section too many
      int more = stationsFrom(reader, trace.offsetOf(BlockPart::stationName, trace.index)).second;
      return "区切り * が" + str(kMaxSections - 1) + "個を超えています（" +
             str(trace.markCount - 1 + more) + "個）";
    }
  }
}

}  // namespace

BlockFault blockFault(ErrorNumber number, const Line& line, const BlockTrace& trace,
                      const ItemReader& reader) {
  // Read as a line name, "EOF" starts a block that the end of the file cuts.
  if (line.name == kEndOfData)
    return {"EOF の直前に注釈があるため、EOF が線名として読まれました", ""};
  std::string item = quoted(reader.itemBytes());
  std::string part = partName(line, trace);
  switch (number) {
    case kInputPastEnd:
      if (trace.part == BlockPart::stationName || trace.part == BlockPart::secondName ||
          trace.part == BlockPart::km) {
        return {"駅の並びを終える E がないままファイルが終わっています", ""};
      }
      return {part + "がないままファイルが終わっています", ""};
    case kTypeMismatch:
      if (reader.itemBytes().empty()) return {part + "が空です", mismatchHint(line, trace)};
      return {part + "が数値ではありません（" + item + "）", mismatchHint(line, trace)};
    case kOverflow:
      if (trace.part == BlockPart::km) return {part + "が大きすぎます（" + item + "）", ""};
      return {part + "が -32768～32767 の外です（" + item + "）", ""};
    case kDivisionByZero: return {part + "が0以下です（" + item + "）", ""};
    case kSubscriptOutOfRange: return {overflowText(trace, reader), ""};
    default: return {part + "が読めません（" + item + "、ERR=" + str(number) + "）", ""};
  }
}

}  // namespace senrok
