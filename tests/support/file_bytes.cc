/*
 * Copies a file's bytes unchanged, line ends included, through a string stream into one string.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>

namespace senrok {

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace senrok
