// The stations a typed name may mean, for the prompts and the batch
// interface: the names of the data with their readings, which are made
// only when first needed, so that nothing waits for them at the start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/keyboard.h"
#include "services/reading_dictionary.h"
#include "text/station_matching.h"
#include "text/text.h"

namespace senrok {

class StationLookup : public NameCompletion {
 public:
  using Readings = std::vector<std::vector<std::string>>;
  using ReadingsMaker = std::function<Readings(const std::vector<Text>& names)>;
  // `names`: Shift-JIS in the order of the data; a name given twice is
  // kept once. `makeReadings` gives their readings, called once at the
  // first need; `dictionary` reads a typed name with kanji, and must
  // outlive the lookup.
  StationLookup(const std::vector<Text>& names, ReadingsMaker makeReadings,
                ReadingDictionary& dictionary);
  // Names without readings: a name matches only as written.
  explicit StationLookup(const std::vector<Text>& names);

  const std::vector<Text>& names() const { return names_; }
  const StationIndex& index();

  // Up to `limit` candidates for `typed`, best first.
  std::vector<StationCandidate> find(std::u32string_view typed, size_t limit);
  // What Tab offers for a typed Shift-JIS text: the names that are or
  // begin like it by name or reading, best first; when there are none,
  // those a letter from its reading or that contain it. The first Tab
  // completes a name as far as those agree, or puts the one name read
  // exactly as typed in the place of the reading.
  Completion completionsOf(const Text& typed) override;

 private:
  std::vector<Text> names_;
  ReadingsMaker makeReadings_;
  ReadingDictionary* dictionary_;
  std::unique_ptr<StationIndex> index_;
};

}  // namespace senrok
