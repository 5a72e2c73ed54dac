// Data files held in memory, for tests: path -> bytes.
#pragma once

#include <map>
#include <string>

#include "common/error.h"
#include "common/file_source.h"

namespace senrok {

class MemoryFiles : public FileSource {
 public:
  void add(const Text& path, std::string bytes) { files_[path] = std::move(bytes); }

  std::string readFile(const Text& path) override {
    ++reads_[path];
    auto it = files_.find(path);
    if (it == files_.end()) throw SenrokError(kFileNotFound);
    return it->second;
  }
  int reads(const Text& path) const {
    auto it = reads_.find(path);
    return it == reads_.end() ? 0 : it->second;
  }

 private:
  std::map<Text, std::string> files_;
  std::map<Text, int> reads_;
};

}  // namespace senrok
