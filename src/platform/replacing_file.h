// A file written whole or not at all: the bytes go to a temporary file in
// the same folder, which takes the file's name only once it is complete.
// Until then an earlier file of that name stays as it was, whatever stops
// the writer: a signal, a full disk or a failure of its own. A link is
// followed; what is not a regular file (a device, a pipe) is written as it
// is, having nothing to keep.
#pragma once

#include <fstream>
#include <string>

namespace senrok {

class ReplacingFile {
 public:
  // Makes the temporary file; open() tells whether that worked.
  explicit ReplacingFile(std::string path);
  // Removes the temporary file unless commit() gave it the name.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool open() const { return (fd_ >= 0 || inPlace_) && error_ == 0; }
  std::ostream& stream() { return stream_; }
  // Writes out what the stream holds and renames the temporary file over
  // the path; false when anything failed, with error() telling why.
  bool commit();
  int error() const { return error_; }

 private:
  std::string path_, temporary_;
  int fd_ = -1;
  std::ofstream stream_;
  int error_ = 0;
  bool committed_ = false;
  bool inPlace_ = false;  // not a regular file: written as it is
};

}  // namespace senrok
