// The stations a typed name may mean, for the prompts and the batch
// interface: the names of the data with their readings, which are made
// only when first needed, so that nothing waits for them at the start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/reading_dictionary.h"
#include "text/station_matching.h"
#include "text/text.h"

namespace senrok {

class StationLookup {
 public:
  using Readings = std::vector<std::vector<std::string>>;
  // `names`: Shift-JIS in the order of the data, each once. `makeReadings`
  // gives their readings, called once at the first need; `dictionary`
  // reads a typed name with kanji, and must outlive the lookup.
  StationLookup(std::vector<Text> names, std::function<Readings()> makeReadings,
                ReadingDictionary& dictionary);
  // Names without readings: a name matches only as written.
  explicit StationLookup(std::vector<Text> names);

  const std::vector<Text>& names() const { return names_; }
  const StationIndex& index();

  // Up to `limit` candidates for `typed`, best first.
  std::vector<StationCandidate> find(std::u32string_view typed, size_t limit);
  // The names Tab offers for a typed Shift-JIS text: those that are or
  // begin like it by name or reading, best first; when there are none,
  // those a letter from its reading or that contain it.
  std::vector<Text> completionsOf(const Text& typed);

 private:
  std::vector<Text> names_;
  std::function<Readings()> makeReadings_;
  ReadingDictionary* dictionary_;
  std::unique_ptr<StationIndex> index_;
};

}  // namespace senrok
