#include "platform/same_file.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

#include "platform/disk_files.h"

namespace senrok {
namespace {

// The absolute path without links of the directory `path` lies in, with a
// slash, and its last part in ASCII capitals, since a missing file is later
// found in any letter case; nothing when the directory does not exist.
std::optional<std::string> canonicalName(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : last) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::unique_ptr<char, decltype(&::free)> real(::realpath(dir.c_str(), nullptr), &::free);
  if (!real) return std::nullopt;
  return std::string(real.get()) + "/" + last;
}

}  // namespace

bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB) {
  std::string a = resolveIgnoringCase(utf8PathA), b = resolveIgnoringCase(utf8PathB);
  struct stat stA, stB;
  bool hasA = ::stat(a.c_str(), &stA) == 0, hasB = ::stat(b.c_str(), &stB) == 0;
  if (hasA && hasB) return stA.st_dev == stB.st_dev && stA.st_ino == stB.st_ino;
  if (hasA || hasB) return false;
  std::optional<std::string> nameA = canonicalName(a), nameB = canonicalName(b);
  return nameA && nameB && *nameA == *nameB;
}

}  // namespace senrok
