// Reading whole data files by their names as the user gave them (UTF-8).
#pragma once

#include <string>

namespace senrok {

class FileSource {
 public:
  virtual ~FileSource() = default;
  // The file's bytes. Throws SenrokError: kFileNotFound, kPathNotFound,
  // kBadFileName for a name the file system cannot take, and others.
  virtual std::string readFile(const std::string& name) = 0;
};

}  // namespace senrok
