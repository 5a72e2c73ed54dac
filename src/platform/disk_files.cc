#include "platform/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/error.h"

namespace senrok {
namespace {

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool equalIgnoringAsciiCase(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The entry of `dir` equal to `name` but for ASCII case, if any.
std::optional<std::string> findEntry(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    if (equalIgnoringAsciiCase(name, e->d_name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string resolveIgnoringCase(const std::string& utf8Path) {
  if (utf8Path.empty() || exists(utf8Path)) return utf8Path;
  std::string resolved;
  size_t pos = 0;
  if (utf8Path[0] == '/') {
    resolved = "/";
    pos = 1;
  }
  while (pos <= utf8Path.size()) {
    size_t slash = utf8Path.find('/', pos);
    std::string part =
        utf8Path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    std::string candidate = resolved + part;
    if (!part.empty() && part != "." && part != ".." && !exists(candidate)) {
      std::optional<std::string> entry = findEntry(resolved, part);
      // The rest as given, below what was found, so that a missing file is
      // told apart from a missing directory.
      if (!entry) return resolved + utf8Path.substr(pos);
      candidate = resolved + *entry;
    }
    if (slash == std::string::npos) return candidate;
    resolved = candidate + "/";
    pos = slash + 1;
  }
  return utf8Path;
}

ErrorNumber errorNumberForErrno(int err, const std::string& utf8Path) {
  switch (err) {
    case ENOENT: {
      size_t slash = utf8Path.rfind('/');
      if (slash == std::string::npos) return kFileNotFound;
      std::string dir = slash == 0 ? "/" : utf8Path.substr(0, slash);
      struct stat st;
      return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound : kPathNotFound;
    }
    case ENOTDIR: return kPathNotFound;
    case EISDIR: return kPathFileAccessError;
    case EACCES:
    case EPERM: return kPermissionDenied;
    case ENAMETOOLONG:
    case EILSEQ: return kBadFileName;
    case ENOSPC:
    case EFBIG:  // past the file size limit: as good as a full disk
    case EDQUOT: return kDiskFull;
    case ENOMEM: return kOutOfStringSpace;
    default: return kDeviceIoError;
  }
}

std::string DiskFiles::shownName(const std::string& name) { return resolveIgnoringCase(name); }

std::optional<std::string> DiskFiles::readFileIfAny(const std::string& name) {
  struct stat st;
  if (!name.empty() && ::stat(resolveIgnoringCase(name).c_str(), &st) != 0 &&
      (errno == ENOENT || errno == ENOTDIR)) {
    return std::nullopt;
  }
  return readFile(name);
}

std::string DiskFiles::readFile(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) throw SenrokError(kBadFileName);
  std::string real = resolveIgnoringCase(name);
  // Not blocking: a FIFO would otherwise wait in open for a writer.
  int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw SenrokError(errorNumberForErrno(errno, real));
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw SenrokError(kPathFileAccessError);
  }
  std::string bytes;
  try {
    // Read straight into the string, sized by the file and one byte more to
    // meet its end, so that no buffer and no outgrown copy stays beside it.
    size_t used = 0;
    bytes.resize(std::min(static_cast<size_t>(st.st_size), kMaxDataFileBytes) + 1);
    while (true) {
      if (used == bytes.size()) bytes.resize(bytes.size() * 2);
      ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        int err = errno;
        ::close(fd);
        throw SenrokError(errorNumberForErrno(err, real));
      }
      if (n == 0) break;
      used += static_cast<size_t>(n);
      // Counted while reading, since the file may grow after fstat.
      if (used > kMaxDataFileBytes) {
        ::close(fd);
        throw SenrokError(kOutOfStringSpace);
      }
    }
    bytes.resize(used);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    throw SenrokError(kOutOfStringSpace);
  }
  ::close(fd);
  return bytes;
}

}  // namespace senrok
