// Data files held in memory, for tests: name -> bytes. A name is found
// regardless of ASCII letter case when no exact match exists, as on the
// disk.
#pragma once

#include <map>
#include <string>

#include "base/error.h"
#include "services/file_source.h"

namespace senrok {

class MemoryFiles : public FileSource {
 public:
  void add(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }

  std::string readFile(const std::string& name) override {
    ++reads_[name];
    auto it = find(name);
    if (it == files_.end()) throw SenrokError(kFileNotFound);
    return it->second;
  }
  std::string shownName(const std::string& name) override {
    auto it = find(name);
    return it == files_.end() ? name : it->first;
  }
  // How often `name` was asked for, exactly as given.
  int reads(const std::string& name) const {
    auto it = reads_.find(name);
    return it == reads_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, std::string>::iterator find(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it;
    for (it = files_.begin(); it != files_.end(); ++it) {
      if (capitals(it->first) == capitals(name)) return it;
    }
    return it;
  }
  static std::string capitals(std::string name) {
    for (char& c : name) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
  }

  std::map<std::string, std::string> files_;
  std::map<std::string, int> reads_;
};

}  // namespace senrok
