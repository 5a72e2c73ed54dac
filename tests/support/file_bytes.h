// Reading a whole file in tests; empty when it cannot be read.
#pragma once

#include <string>

namespace senrok {

std::string fileBytes(const std::string& path);

}  // namespace senrok
