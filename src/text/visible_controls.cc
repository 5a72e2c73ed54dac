/*
 * Turns control characters into printable escapes in one pass over the decoded characters and
 * copies the rest byte for byte.
 */
#include "text/visible_controls.h"

#include <cstdio>

#include "text/utf8.h"

namespace senrok {

std::string visibleControls(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  forEachUtf8Character(utf8, [&shown](char32_t code, std::string_view bytes) {
    char escape[8];
    if (code < 0x20 || code == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(code));
      shown += escape;
    } else if (code >= 0x80 && code <= 0x9F) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
      shown += escape;
    } else {
      shown += bytes;  // a byte that begins no character too, as it is
    }
  });
  return shown;
}

}  // namespace senrok
