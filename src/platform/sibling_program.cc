/*
 * Builds the argument list, with the full path as the program's own name, and hands it to execv;
 * the lines after that call run only when it fails.
 */
#include "platform/sibling_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace senrok {

int runSiblingProgram(const std::string& name, const std::vector<std::string>& args,
                      const std::optional<std::string>& directory) {
  if (!directory) {
    std::fprintf(stderr, "senrok: cannot find the running program\n");
    return 1;
  }
  std::string path = *directory + (directory->back() == '/' ? "" : "/") + name;
  std::vector<char*> argv;
  argv.push_back(path.data());
  // execv wants writable char pointers, which the const args cannot give. The copies must outlive
  // the call and not be resized once their pointers are taken.
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(path.c_str(), argv.data());
  std::fprintf(stderr, "senrok: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace senrok
