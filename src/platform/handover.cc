/*
 * Builds the list of candidate files from PATH and tries execv on each in turn. A successful execv
 * never returns, so reaching the end of the loop means that none could be started.
 */
#include "platform/handover.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "platform/program_path.h"

namespace senrok {
namespace {

constexpr char kProgramName[] = "VELTAMOR";

std::string defaultPath() {
  // The size counts the closing NUL: for "/bin:/usr/bin" it is 14, and the string is cut to 13
  // below.
  size_t size = ::confstr(_CS_PATH, nullptr, 0);
  if (size == 0) return "/bin:/usr/bin";
  std::string path(size, '\0');
  ::confstr(_CS_PATH, path.data(), size);
  path.resize(size - 1);
  return path;
}

}  // namespace

std::vector<std::string> handOverCandidates(const char* path) {
  std::vector<std::string> candidates;
  for (std::string& dir : searchDirectories(path ? path : defaultPath())) {
    if (dir.back() != '/') dir += '/';
    candidates.push_back(dir + kProgramName);
  }
  return candidates;
}

ErrorNumber handOver() {
  // Signals this program ignores would stay ignored in VELTAMOR.
  ::signal(SIGPIPE, SIG_DFL);
  ::signal(SIGXFSZ, SIG_DFL);
  // A copy, because argv takes pointers to non-const characters.
  std::string name = kProgramName;
  bool denied = false;
  for (const std::string& file : handOverCandidates(std::getenv("PATH"))) {
    char* argv[] = {name.data(), nullptr};
    ::execv(file.c_str(), argv);  // returns only on failure
    // Saved at once, as the second execv below would overwrite errno.
    int err = errno;
    if (err == ENOEXEC) {
      // A script without "#!", run by the shell as the shell would.
      std::string shell = "sh";
      std::string script = file;
      char* shellArgv[] = {shell.data(), script.data(), nullptr};
      ::execv("/bin/sh", shellArgv);
    }
    // A denied file does not end the search; it only decides the error reported if no later one
    // starts.
    if (err == EACCES) denied = true;
  }
  return denied ? kPermissionDenied : kFileNotFound;
}

}  // namespace senrok
