// Finding the programs the print job runs, without a shell: next to the
// running senrok (where an installation puts its helper programs), and in
// the directories of PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace senrok {

// The directory of the running executable: where the link `self`
// (/proc/self/exe) points, or, where that cannot be read (a mount namespace
// without /proc), where the program's name `argv0` leads: as it is when it
// holds a slash, else through the directories of `path`. Nothing when none
// of them finds the file.
std::optional<std::string> executableDirectory(std::string_view argv0, std::string_view path,
                                               const char* self = "/proc/self/exe");

// The directories of a PATH value that can be searched safely: only the
// absolute ones, so an empty entry or "." never makes the current directory
// a source of programs.
std::vector<std::string> searchDirectories(std::string_view path);

// The first `directory/name` that is an executable regular file, or nothing.
// A name with a slash in it is taken as it is.
std::optional<std::string> findExecutable(const std::string& name,
                                          const std::vector<std::string>& directories);

}  // namespace senrok
