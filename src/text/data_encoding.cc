/*
 * Detects UTF-8 by its mark or by decoding, then converts to Shift-JIS or returns the bytes
 * unchanged.
 */
#include "text/data_encoding.h"

#include <optional>

#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

bool looksLikeUtf8(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return true;
  bool multiByte = false;
  while (!bytes.empty()) {
    size_t length = decodeUtf8(bytes).length;
    if (length == 0) return false;
    // ASCII alone leaves this false, so such data is returned unconverted.
    multiByte |= length > 1;
    bytes.remove_prefix(length);
  }
  return multiByte;
}

std::string shiftJisData(std::string bytes) {
  if (!looksLikeUtf8(bytes)) return bytes;
  // Views `bytes`, which must stay unchanged until the conversion is done.
  std::string_view text = bytes;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::optional<Text> sjis = utf8ToSjis(text);
  return sjis ? std::move(*sjis) : bytes;
}

}  // namespace senrok
