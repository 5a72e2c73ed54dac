// Running a program that is installed beside the running executable, in its
// place, so that senrok itself never loads what only that program needs.
#pragma once

#include <string>
#include <vector>

namespace senrok {

// Replaces this process by `name` from the directory of /proc/self/exe,
// with `args` after its own name. Returns only when that fails, after
// saying why on standard error; the result is then the exit status 1.
int runSiblingProgram(const std::string& name, const std::vector<std::string>& args);

}  // namespace senrok
