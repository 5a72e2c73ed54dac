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
  explicit FixedDictionary(std::map<std::string, std::vector<std::string>> readings)
      : readings_(std::move(readings)) {}
  bool available() override { return true; }
  std::vector<std::string> readingsOf(std::string_view utf8) override {
    ++asked;
    auto it = readings_.find(std::string(utf8));
    return it == readings_.end() ? std::vector<std::string>() : it->second;
  }
  int asked = 0;

 private:
  std::map<std::string, std::vector<std::string>> readings_;
};

}  // namespace senrok
