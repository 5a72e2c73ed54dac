/*
 * Walks the bytes one UTF-8 character at a time and gives up at the first that does not decode.
 */
#include "check/encoding.h"

#include "text/utf8.h"

namespace senrok {

bool looksLikeUtf8(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return true;
  bool multiByte = false;
  while (!bytes.empty()) {
    size_t length = decodeUtf8(bytes).length;
    if (length == 0) return false;
    multiByte |= length > 1;
    bytes.remove_prefix(length);
  }
  // Plain ASCII and empty input end here with false.
  return multiByte;
}

}  // namespace senrok
