// Readings from MeCab with the dictionaries Debian installs for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/reading_dictionary.h"

namespace senrok {

// A MeCab dictionary and the field of its features that holds the reading.
struct MecabDictionaryFile {
  std::string directory;
  int readingField;
};

// IPAdic: its five best readings hold those of nearly every station, and
// it is small. (UniDic, a hundred times its size, found no more.)
std::vector<MecabDictionaryFile> debianMecabDictionaries();

class MecabDictionary : public ReadingDictionary {
 public:
  // The dictionaries are opened at the first reading asked for; those
  // that cannot be opened are left out.
  explicit MecabDictionary(std::vector<MecabDictionaryFile> files = debianMecabDictionaries(),
                           int readingsEach = 5);
  ~MecabDictionary() override;

  bool available() override;
  // The best reading of each dictionary, then the second of each, and so
  // on; those with a character that is not kana are left out.
  std::vector<std::string> readingsOf(std::string_view utf8) override;
  // The dictionary files with their sizes and times, without opening them.
  std::string identity() override;

 private:
  struct Opened;
  void open();

  std::vector<MecabDictionaryFile> files_;
  int readingsEach_;
  bool opened_ = false;
  std::vector<std::unique_ptr<Opened>> dictionaries_;
};

}  // namespace senrok
