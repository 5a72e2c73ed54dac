// A temporary file that has no name: it is gone once its last descriptor
// is closed, by whichever process holds it then.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

class SpoolFile {
 public:
  // Made in $TMPDIR, else /tmp. A file that cannot be made leaves the
  // spool closed, with the reason in error().
  SpoolFile();
  ~SpoolFile();
  SpoolFile(SpoolFile&& other) noexcept;
  SpoolFile& operator=(SpoolFile&& other) noexcept;
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Why the file could not be made or written; empty while all is well.
  const std::string& error() const { return error_; }

  // Appends `bytes`; a write that fails closes the spool and keeps why.
  void append(std::string_view bytes);
  // Back to the start, where a reader begins.
  void rewind();
  // Up to `limit` bytes from the start.
  std::string head(size_t limit) const;

 private:
  void fail(const char* what);

  int fd_ = -1;
  std::string error_;
};

}  // namespace senrok
