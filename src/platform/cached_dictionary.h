// Readings kept from one run to the next: reading every station name of a
// large network takes longer than a start of the program, so each name is
// read once and its readings kept in a file under the cache directory.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/reading_dictionary.h"

namespace senrok {

// XDG_CACHE_HOME/senrok, else HOME/.cache/senrok; nothing when neither is
// an absolute path.
std::optional<std::string> cacheDirectory(const std::optional<std::string>& cacheHome,
                                          const std::optional<std::string>& home);

class CachedDictionary : public ReadingDictionary {
 public:
  // The file `directory`/readings holds the readings of `inner`, while its
  // identity stays the same. Without a directory nothing is kept.
  CachedDictionary(ReadingDictionary& inner, std::optional<std::string> directory);
  // Writes the readings read in this run to the file, quietly: a file that
  // cannot be written only costs the time to read the names again.
  ~CachedDictionary() override;

  bool available() override { return inner_.available(); }
  std::vector<std::string> readingsOf(std::string_view utf8) override;
  std::string identity() override { return inner_.identity(); }

 private:
  void load();
  void save();

  ReadingDictionary& inner_;
  std::optional<std::string> directory_;
  bool loaded_ = false, changed_ = false;
  std::string identity_;
  std::unordered_map<std::string, std::vector<std::string>> kept_;
};

}  // namespace senrok
