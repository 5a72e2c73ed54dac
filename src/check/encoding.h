// Telling a data file saved in UTF-8 from one in Shift-JIS.
#pragma once

#include <string_view>

namespace senrok {

// True when the bytes start with a UTF-8 byte-order mark, or are valid
// UTF-8 holding at least one multi-byte character: Japanese text in
// Shift-JIS is practically never valid UTF-8.
bool looksLikeUtf8(std::string_view bytes);

}  // namespace senrok
