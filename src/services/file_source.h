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
  // The name by which a person finds the file, as it is on the disk.
  virtual std::string shownName(const std::string& name) { return name; }
};

}  // namespace senrok
