// Which stations a typed text may mean, best first: by the name itself or
// by a reading, whole or begun, or nearly. The one place that ranks them,
// for Tab at a station prompt, the help after a miss and senrok --stations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace senrok {

// How a station meets the typed text, the best first.
enum class MatchKind { name, reading, namePrefix, readingPrefix, nearReading, nameContains };

// The kind as --json writes it: "name", "reading", "name-prefix",
// "reading-prefix", "near-reading", "name-contains".
std::string_view matchKindName(MatchKind kind);

// The station names with their readings, and the keys they are met by.
class StationIndex {
 public:
  // `names`: Shift-JIS, in the order of the data, each once. `readings`:
  // for each name, its readings in hiragana (UTF-8), the likeliest first;
  // shorter than `names` when the later ones have none.
  StationIndex(std::vector<Text> names, std::vector<std::vector<std::string>> readings);

  const std::vector<Text>& names() const { return names_; }
  const std::vector<std::string>& readingsOf(size_t station) const;

  struct Keys {
    std::u32string name;
    std::vector<std::string> readings;  // one for each reading
  };
  const std::vector<Keys>& keys() const { return keys_; }

 private:
  std::vector<Text> names_;
  std::vector<std::vector<std::string>> readings_;
  std::vector<Keys> keys_;
};

struct StationCandidate {
  size_t station;  // in the index's names
  MatchKind kind;
  // The reading that matched, else the station's first; empty when it has
  // none.
  std::string reading;
};

// Up to `limit` stations for `typed` (its characters), best first and
// within one kind in the order of the data. The kana and romaji of the
// typed text are read here; `typedReadings`, what a dictionary reads a text
// with kanji as (in hiragana), find the stations of the same reading only.
// Every station, as a name prefix, for a text that is empty or only blanks.
std::vector<StationCandidate> findStations(const StationIndex& index, std::u32string_view typed,
                                           const std::vector<std::string>& typedReadings,
                                           size_t limit);

}  // namespace senrok
