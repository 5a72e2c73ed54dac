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

// IPAdic and UniDic: each has names the other reads wrong, and together
// their few best readings hold nearly every station's.
std::vector<MecabDictionaryFile> debianMecabDictionaries();

class MecabDictionary : public ReadingDictionary {
 public:
  // The dictionaries are opened at the first reading asked for; those
  // that cannot be opened are left out.
  explicit MecabDictionary(std::vector<MecabDictionaryFile> files = debianMecabDictionaries(),
                           int readingsEach = 5);
  ~MecabDictionary() override;

  bool available() override;
  // The best reading of each dictionary, then the second of each, and so on.
  std::vector<std::string> readingsOf(std::string_view utf8) override;

 private:
  struct Opened;
  void open();

  std::vector<MecabDictionaryFile> files_;
  int readingsEach_;
  bool opened_ = false;
  std::vector<std::unique_ptr<Opened>> dictionaries_;
};

}  // namespace senrok
