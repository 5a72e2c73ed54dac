/*
 * Turns station names and readings into keys when the index is built, then compares a typed text's
 * keys with them in one pass over the stations. The same key functions serve both sides, so
 * spellings that share a key meet. A station yields at most one candidate, of its best kind, and
 * the order of the MatchKind enumerators is the ranking, within a station and in the sorted
 * result. Names, readings and keys share one numbering, the station's position.
 */
#include "text/station_matching.h"

#include <algorithm>
#include <optional>

#include "text/reading_key.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

// Shorter typed readings are a step from too many names to tell anything.
constexpr size_t kShortestNearReading = 4;

// Calls name View explicitly: deduced from std::string arguments it would be the string type, and
// substr would copy. An empty prefix begins every text.
template <typename View>
bool beginsWith(View text, View prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// One letter added, dropped or changed turns one into the other.
bool oneEditApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  size_t front = 0;
  while (front < a.size() && a[front] == b[front]) ++front;
  // Stops where the front ended, so no letter of the shorter text counts twice.
  size_t back = 0;
  while (back < a.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back]) ++back;
  // At most one letter of the longer text may lie outside both ends: "takikaha" and "takikawa"
  // share 6 in front and 1 behind, and 6 + 1 + 1 reaches 8.
  return a != b && front + back + 1 >= b.size();
}

}  // namespace

std::string_view matchKindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::name: return "name";
    case MatchKind::reading: return "reading";
    case MatchKind::namePrefix: return "name-prefix";
    case MatchKind::readingPrefix: return "reading-prefix";
    case MatchKind::nearReading: return "near-reading";
    case MatchKind::nameContains: return "name-contains";
  }
  return "";
}

StationIndex::StationIndex(std::vector<Text> names, std::vector<std::vector<std::string>> readings)
    : names_(std::move(names)), readings_(std::move(readings)) {
  // Gives the later names without readings an empty list, so the loop below can index both vectors
  // alike.
  readings_.resize(names_.size());
  keys_.reserve(names_.size());
  for (size_t i = 0; i < names_.size(); ++i) {
    Keys keys{nameKey(codePointsOf(sjisToUtf8(names_[i]))), {}};
    keys.readings.reserve(readings_[i].size());
    for (const std::string& reading : readings_[i]) {
      // A reading without a key keeps its place as an empty string, since findStations uses the
      // key's position to pick the reading it returns.
      keys.readings.push_back(readingKey(codePointsOf(reading)).value_or(std::string()));
    }
    keys_.push_back(std::move(keys));
  }
}

const std::vector<std::string>& StationIndex::readingsOf(size_t station) const {
  return readings_[station];
}

std::vector<StationCandidate> findStations(const StationIndex& index, std::u32string_view typed,
                                           const std::vector<std::string>& typedReadings,
                                           size_t limit) {
  std::u32string name = nameKey(typed);
  std::optional<std::string> spelt = readingKey(typed);
  // An empty key would begin every reading.
  if (spelt && spelt->empty()) spelt.reset();
  // A dictionary's guesses are too loose to be begun or nearly met.
  std::vector<std::string> read;
  for (const std::string& reading : typedReadings) {
    std::optional<std::string> key = readingKey(codePointsOf(reading));
    if (key && !key->empty()) read.push_back(*key);
  }

  std::vector<StationCandidate> found;
  const std::vector<StationIndex::Keys>& keys = index.keys();
  for (size_t station = 0; station < keys.size(); ++station) {
    const StationIndex::Keys& k = keys[station];
    std::optional<MatchKind> best;
    size_t bestReading = 0;
    auto consider = [&](MatchKind kind, size_t reading) {
      // Strictly better only, so of two readings that match equally well the earlier, likelier one
      // stays.
      if (!best || kind < *best) {
        best = kind;
        bestReading = reading;
      }
    };
    if (k.name == name) consider(MatchKind::name, 0);
    if (beginsWith<std::u32string_view>(k.name, name)) consider(MatchKind::namePrefix, 0);
    if (!name.empty() && k.name.find(name) != std::u32string::npos)
      consider(MatchKind::nameContains, 0);
    for (size_t r = 0; r < k.readings.size(); ++r) {
      const std::string& of = k.readings[r];
      if (of.empty()) continue;
      if (spelt) {
        if (of == *spelt) consider(MatchKind::reading, r);
        if (beginsWith<std::string_view>(of, *spelt)) consider(MatchKind::readingPrefix, r);
        if (spelt->size() >= kShortestNearReading && oneEditApart(of, *spelt)) {
          consider(MatchKind::nearReading, r);
        }
      }
      for (const std::string& key : read) {
        if (of == key) consider(MatchKind::reading, r);
      }
    }
    if (!best) continue;
    const std::vector<std::string>& stationReadings = index.readingsOf(station);
    // Matches by name leave bestReading at 0, which gives the station's first reading.
    found.push_back(
        {station, *best, stationReadings.empty() ? std::string() : stationReadings[bestReading]});
  }
  // Stable, to keep the order of the data within a kind.
  std::stable_sort(
      found.begin(), found.end(),
      [](const StationCandidate& a, const StationCandidate& b) { return a.kind < b.kind; });
  // Cut only after sorting, or a better match late in the data would be lost.
  if (found.size() > limit) found.resize(limit);
  return found;
}

}  // namespace senrok
