#include "platform/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace senrok {

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {
  // A link is followed, so that the file it names is replaced and the link
  // stays; a device or a pipe there (such as /dev/stdout) is written as it is.
  char real[PATH_MAX];
  if (::realpath(path_.c_str(), real)) path_ = real;
  struct stat existing;
  bool exists = ::stat(path_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    stream_.open(path_, std::ios::binary);
    if (!stream_) error_ = errno ? errno : EIO;
    inPlace_ = true;
    return;
  }
  temporary_ = path_ + ".XXXXXX";
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  // mkstemp makes it for the owner alone; the file gets the mode the
  // earlier one had, or the one a new file of the program would have.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd_, exists ? existing.st_mode & 07777 : 0666 & ~mask);
  stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!stream_) error_ = errno ? errno : EIO;
}

ReplacingFile::~ReplacingFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

bool ReplacingFile::commit() {
  if ((fd_ < 0 && !inPlace_) || error_ != 0) return false;
  errno = 0;
  stream_.close();
  if (stream_.fail()) {
    error_ = errno ? errno : EIO;
    return false;
  }
  if (inPlace_) return true;
  if (::fsync(fd_) != 0 || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
    error_ = errno;
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace senrok
