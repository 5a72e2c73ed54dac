#include "platform/result_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"
#include "platform/disk_files.h"

namespace senrok {

ResultFile::ResultFile(const std::string& utf8Path) : path_(utf8Path), file_(nullptr) {
  // Held for the whole cycle, so that a file holds one cycle whole: another
  // program writing it now is not disturbed, and this one is refused. Only
  // then is the file emptied.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) throw SenrokError(errorNumberForErrno(errno, path_));
  auto fail = [&](ErrorNumber number) {
    ::close(fd);
    throw SenrokError(number);
  };
  struct stat st;
  if (::fstat(fd, &st) != 0) fail(errorNumberForErrno(errno, path_));
  // Only a regular file is held and emptied: a device linked there (such as
  // /dev/null) is one for every program on the machine, and has nothing to empty.
  if (S_ISREG(st.st_mode)) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) fail(kFileAlreadyOpen);
      if (errno != EINTR) fail(errorNumberForErrno(errno, path_));
    }
    if (::ftruncate(fd, 0) != 0) fail(errorNumberForErrno(errno, path_));
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) fail(errorNumberForErrno(errno, path_));
}

ResultFile::~ResultFile() {
  if (file_) std::fclose(file_);
}

void ResultFile::write(std::string_view sjis) {
  if (file_ && std::fwrite(sjis.data(), 1, sjis.size(), file_) != sjis.size()) {
    throw SenrokError(errorNumberForErrno(errno, path_));
  }
}

void ResultFile::endLine() { write("\r\n"); }

void ResultFile::close() {
  if (!file_) return;
  // The error flag must be read before fclose, which ends the stream.
  bool failed = std::ferror(file_) != 0;
  failed |= std::fclose(file_) != 0;
  int err = errno;
  // Cleared before the throw, so the destructor does not close the stream again.
  file_ = nullptr;
  if (failed) throw SenrokError(errorNumberForErrno(err, path_));
}

}  // namespace senrok
