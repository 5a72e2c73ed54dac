#include "data/station_lookup.h"

#include <limits>

#include "text/reading_key.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

StationLookup::StationLookup(std::vector<Text> names, std::function<Readings()> makeReadings,
                             ReadingDictionary& dictionary)
    : names_(std::move(names)), makeReadings_(std::move(makeReadings)), dictionary_(&dictionary) {}

StationLookup::StationLookup(std::vector<Text> names) : names_(std::move(names)), dictionary_(nullptr) {}

const StationIndex& StationLookup::index() {
  if (!index_) index_ = std::make_unique<StationIndex>(names_, makeReadings_ ? makeReadings_() : Readings());
  return *index_;
}

std::vector<StationCandidate> StationLookup::find(std::u32string_view typed, size_t limit) {
  std::vector<std::string> typedReadings;
  // Kana and romaji read themselves; anything else is read by the dictionary.
  if (dictionary_ && !readingKey(typed)) {
    std::string utf8;
    for (char32_t c : typed) utf8 += utf8Of(c);
    typedReadings = dictionary_->readingsOf(utf8);
  }
  return findStations(index(), typed, typedReadings, limit);
}

std::vector<Text> StationLookup::completionsOf(const Text& typed) {
  std::vector<StationCandidate> found =
      find(codePointsOf(sjisToUtf8(typed)), std::numeric_limits<size_t>::max());
  bool close = !found.empty() && found.front().kind > MatchKind::readingPrefix;
  std::vector<Text> names;
  for (const StationCandidate& c : found) {
    if (close || c.kind <= MatchKind::readingPrefix) names.push_back(index().names()[c.station]);
  }
  return names;
}

}  // namespace senrok
