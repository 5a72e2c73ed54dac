// Data files on the disk. Names cross to the operating system as UTF-8, and
// a name is found regardless of letter case when no exact match exists, as
// the original file system did not tell case apart.
#pragma once

#include <optional>
#include <string>

#include "common/error.h"
#include "common/file_source.h"

namespace senrok {

class DiskFiles : public FileSource {
 public:
  std::string readFile(const Text& path) override;
  // The path with the letter case of the entries found on the disk.
  std::string shownName(const Text& path) override;
};

// The existing path that `utf8Path` names, taking each component that has
// no exact match from a directory entry equal to it but for ASCII case; from
// the first component that has no such entry on, the rest as given.
std::string resolveIgnoringCase(const std::string& utf8Path);

// The name the operating system is given for a Shift-JIS file name. Throws
// SenrokError(kBadFileName) for an empty name, one with a NUL byte or one
// that is not Shift-JIS.
std::string utf8FileName(const Text& path);

// The error number for an errno of open or read.
ErrorNumber errorNumberForErrno(int err, const std::string& utf8Path);

}  // namespace senrok
