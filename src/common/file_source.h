// Reading whole data files by their Shift-JIS path.
#pragma once

#include <string>

#include "common/sjis.h"
#include "common/text.h"

namespace senrok {

class FileSource {
 public:
  virtual ~FileSource() = default;
  // The file's bytes. Throws SenrokError: kFileNotFound, kPathNotFound,
  // kBadFileName for a name the file system cannot take, and others.
  virtual std::string readFile(const Text& path) = 0;
  // The name by which a person finds the file: UTF-8, as it is on the disk.
  virtual std::string shownName(const Text& path) { return sjisToUtf8(path); }
};

}  // namespace senrok
