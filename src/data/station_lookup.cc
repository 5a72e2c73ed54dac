/*
 * Finds stations by name or reading and completes a typed line from the matches. Both public
 * searches go through find, which builds the index on first use and asks the dictionary only for
 * input that is not already a reading.
 */
#include "data/station_lookup.h"

#include <limits>

#include "text/name_matching.h"
#include "text/reading_key.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

// The dictionary is kept by pointer and not owned, so it must outlive this object.
StationLookup::StationLookup(const std::vector<Text>& names, ReadingsMaker makeReadings,
                             ReadingDictionary& dictionary)
    : names_(distinctNames(names)), makeReadings_(std::move(makeReadings)),
      dictionary_(&dictionary) {}

// Without a dictionary or a readings maker, the index gets empty readings.
StationLookup::StationLookup(const std::vector<Text>& names)
    : names_(distinctNames(names)), dictionary_(nullptr) {}

const StationIndex& StationLookup::index() {
  if (!index_) {
    index_ =
        std::make_unique<StationIndex>(names_, makeReadings_ ? makeReadings_(names_) : Readings());
  }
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

Completion StationLookup::completionsOf(const Text& typed) {
  std::vector<StationCandidate> found =
      find(codePointsOf(sjisToUtf8(typed)), std::numeric_limits<size_t>::max());
  // The first match decides: if it is looser than a reading prefix, all matches are offered,
  // otherwise the looser ones are left out.
  bool close = !found.empty() && found.front().kind > MatchKind::readingPrefix;
  Completion completion{{}, typed};
  size_t exactReadings = 0;
  for (const StationCandidate& c : found) {
    if (!close && c.kind > MatchKind::readingPrefix) continue;
    completion.names.push_back(names_[c.station]);
    if (c.kind == MatchKind::reading) ++exactReadings;
  }
  if (completion.names.size() == 1) {
    // The common prefix is used only if it extends what was typed; input matched by its reading is
    // not replaced by a shared beginning.
    completion.line = completion.names.front();
  } else if (Text common = commonPrefix(completion.names);
             common.size() > typed.size() && startsWith(common, typed)) {
    completion.line = common;
  } else if (exactReadings == 1 && found.front().kind == MatchKind::reading) {
    completion.line = completion.names.front();
  }
  return completion;
}

}  // namespace senrok
