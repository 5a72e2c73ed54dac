// Data files on the disk. Names cross to the operating system as the user
// gave them, and a name is found regardless of letter case when no exact
// match exists, as the original file system did not tell case apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/error.h"
#include "services/file_source.h"

namespace senrok {

// The largest data file read. Far more than a full network takes, and far
// less than the memory of any machine that runs the program.
inline constexpr size_t kMaxDataFileBytes = size_t{64} << 20;

class DiskFiles : public FileSource {
 public:
  // Only regular files are read: a directory, FIFO or device where a data
  // file is expected is kPathFileAccessError at once, and a file larger than
  // kMaxDataFileBytes is kOutOfStringSpace.
  // An empty name, or one with a NUL byte, is kBadFileName.
  std::string readFile(const std::string& name) override;
  // The same, or nothing where no file has the name, for a file that is
  // there only when a person made it: most runs then throw nothing, and a
  // program's first exception costs it a tenth of its start.
  std::optional<std::string> readFileIfAny(const std::string& name);
  // The name with the letter case of the entries found on the disk.
  std::string shownName(const std::string& name) override;
};

// The existing path that `utf8Path` names, taking each component that has
// no exact match from a directory entry equal to it but for ASCII case; from
// the first component that has no such entry on, the rest as given.
std::string resolveIgnoringCase(const std::string& utf8Path);

// The error number for an errno of open or read.
ErrorNumber errorNumberForErrno(int err, const std::string& utf8Path);

}  // namespace senrok
