/*
 * Looks for programs on disk and for the directory the running one lies in. findExecutable() tests
 * a name against a list of directories in order, and searchDirectories() makes such a list from a
 * PATH value. executableDirectory() needs both only when the link `self` gives no usable path.
 */
#include "platform/program_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace senrok {
namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st;
  // stat() follows symbolic links, so a link to a program counts. The S_ISREG test keeps out
  // directories, which can pass X_OK too.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> executableDirectory(std::string_view argv0, std::string_view path,
                                               const char* self) {
  std::string file;
  char buffer[PATH_MAX];
  ssize_t n = ::readlink(self, buffer, sizeof buffer);
  // readlink() adds no terminating null and cuts a long path silently, so a completely filled
  // buffer is treated as a failure.
  if (n > 0 && static_cast<size_t>(n) < sizeof buffer) {
    file.assign(buffer, static_cast<size_t>(n));
  } else {
    std::optional<std::string> found = findExecutable(std::string(argv0), searchDirectories(path));
    // realpath() resolves links and "..", so the directory is that of the file itself.
    if (!found || !::realpath(found->c_str(), buffer)) return std::nullopt;
    file = buffer;
  }
  size_t slash = file.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  // For "/senrok" the slash is at 0 and the directory is "/", not an empty string.
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::vector<std::string> searchDirectories(std::string_view path) {
  std::vector<std::string> directories;
  while (true) {
    size_t colon = path.find(':');
    std::string_view entry = path.substr(0, colon);
    if (!entry.empty() && entry[0] == '/') directories.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    path.remove_prefix(colon + 1);
  }
  return directories;
}

std::optional<std::string> findExecutable(const std::string& name,
                                          const std::vector<std::string>& directories) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    return isExecutableFile(name) ? std::optional<std::string>(name) : std::nullopt;
  }
  for (const std::string& directory : directories) {
    std::string candidate = directory + (directory.back() == '/' ? "" : "/") + name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace senrok
