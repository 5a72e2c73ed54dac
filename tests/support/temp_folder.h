// A folder of a test's own under /tmp, removed with all it holds when the
// test ends.
#pragma once

#include <string>

namespace senrok {

class TempFolder {
 public:
  // "/tmp/PREFIX-XXXXXX"; throws when no folder can be made.
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace senrok
