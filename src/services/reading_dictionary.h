// A dictionary that reads Japanese text: the readings of station names
// and of typed names with kanji.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace senrok {

class ReadingDictionary {
 public:
  virtual ~ReadingDictionary() = default;
  // Whether there is a dictionary to read with at all.
  virtual bool available() = 0;
  // The likelier readings of `utf8` in hiragana, best first, each once;
  // none when no dictionary can read it.
  virtual std::vector<std::string> readingsOf(std::string_view utf8) = 0;
  // What the readings depend on (the dictionary files and how they are
  // read), so that readings kept from an earlier run are used only while
  // it is the same; empty for readings not worth keeping.
  virtual std::string identity() { return {}; }
};

// No dictionary: readings come from the readings file alone.
class NoReadingDictionary : public ReadingDictionary {
 public:
  bool available() override { return false; }
  std::vector<std::string> readingsOf(std::string_view) override { return {}; }
};

}  // namespace senrok
