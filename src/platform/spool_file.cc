/*
 * Keeps one descriptor to an unnamed temporary file, where fd_ is -1 whenever the spool is closed.
 * A failure in making or writing it goes through fail(), which records the reason and closes the
 * file, so that later appends do nothing and the caller can check once at the end.
 */
#include "platform/spool_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/write_all.h"

namespace senrok {
namespace {

std::string temporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

}  // namespace

SpoolFile::SpoolFile() {
  std::string dir = temporaryDirectory();
  fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = dir + "/senrok-XXXXXX";
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    fail("cannot make a temporary file");
    return;
  }
  ::unlink(name.c_str());
}

SpoolFile::~SpoolFile() {
  if (fd_ >= 0) ::close(fd_);
}

SpoolFile::SpoolFile(SpoolFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {}

SpoolFile& SpoolFile::operator=(SpoolFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    // The source is left with -1, so its destructor does not close the descriptor that now belongs
    // here.
    fd_ = std::exchange(other.fd_, -1);
    error_ = std::move(other.error_);
  }
  return *this;
}

void SpoolFile::fail(const char* what) {
  // The message is built before the close below, which may change errno.
  error_ = std::string(what) + ": " + std::strerror(errno);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void SpoolFile::append(std::string_view bytes) {
  if (fd_ < 0 || bytes.empty()) return;
  if (int error = writeAll(fd_, bytes.data(), bytes.size())) {
    // writeAll returns its error number, while fail() reads errno.
    errno = error;
    fail("cannot write a temporary file");
  }
}

void SpoolFile::rewind() {
  if (fd_ >= 0) ::lseek(fd_, 0, SEEK_SET);
}

std::string SpoolFile::head(size_t limit) const {
  std::string text(limit, '\0');
  // pread takes its own offset and leaves the file position alone, so a later append or reader is
  // not disturbed; a failed read gives an empty string.
  ssize_t n = fd_ >= 0 ? ::pread(fd_, text.data(), limit, 0) : -1;
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

}  // namespace senrok
