// A reading dictionary that knows the readings it is given, and counts
// what it is asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/reading_dictionary.h"

namespace senrok {

class FixedDictionary : public ReadingDictionary {
 public:
  explicit FixedDictionary(std::map<std::string, std::vector<std::string>> known)
      : readings(std::move(known)) {}
  bool available() override { return true; }
  std::vector<std::string> readingsOf(std::string_view utf8) override {
    ++asked;
    auto it = readings.find(std::string(utf8));
    return it == readings.end() ? std::vector<std::string>() : it->second;
  }
  std::string identity() override { return id; }
  std::map<std::string, std::vector<std::string>> readings;
  std::string id;  // empty: readings not worth keeping
  int asked = 0;
};

}  // namespace senrok
