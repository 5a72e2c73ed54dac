/*
 * Builds the path of a program in the running executable's own directory and replaces this process
 * by it through execv.
 */
#include "platform/sibling_program.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace senrok {

int runSiblingProgram(const std::string& name, const std::vector<std::string>& args) {
  char self[PATH_MAX];
  // readlink writes no terminating null, so the returned length is what bounds the string below.
  ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    std::fprintf(stderr, "senrok: cannot find the running program: %s\n", std::strerror(errno));
    return 1;
  }
  std::string path(self, static_cast<size_t>(length));
  // From "/opt/bin/senrok" and "tool", rfind gives 8, the first 9 characters "/opt/bin/" stay and
  // path becomes "/opt/bin/tool".
  path = path.substr(0, path.rfind('/') + 1) + name;
  std::vector<char*> argv;
  argv.push_back(path.data());
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(path.c_str(), argv.data());
  std::fprintf(stderr, "senrok: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace senrok
