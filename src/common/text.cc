/*
 * Capitalises ASCII letters in Shift-JIS text, stepping over two-byte characters because a trail
 * byte can equal a lowercase letter's code.
 */
#include "common/text.h"

namespace senrok {

Text toCapitals(std::string_view text) {
  Text out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(out[i]);
    if (isLeadByte(b)) {
      ++i;  // skip the trail byte
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace senrok
