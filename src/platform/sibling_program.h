// Running a program that is installed beside the running executable, in its
// place, so that senrok itself never loads what only that program needs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace senrok {

// Replaces this process by `name` from `directory`, the running program's
// (executableDirectory), with `args` after its own name. Returns only when
// that fails, after saying why on standard error; the result is then the
// exit status 1.
int runSiblingProgram(const std::string& name, const std::vector<std::string>& args,
                      const std::optional<std::string>& directory);

}  // namespace senrok
