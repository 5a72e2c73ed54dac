// Whether two names reach one file, as the file system sees it rather than
// as the names are spelt.
#pragma once

#include <string>

namespace senrok {

// Both names are found as the data files are, any letter case matching
// where no exact entry exists. Two existing names are one file when they
// have the same device and inode (hard links, symbolic links, "./" and
// ".." all count); two names of which neither exists yet are one file when
// their directories resolve to one path and the last parts agree but for
// ASCII case, so that a file made under one name is the file later read
// under the other. An existing
// and a missing name are different files.
bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB);

}  // namespace senrok
