// Telling a data file saved in UTF-8 from one in Shift-JIS, and reading
// the first as the second: UTF-8 is what a person editing the data most
// likely saves it in.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

// True when the bytes start with a UTF-8 byte-order mark, or are valid
// UTF-8 holding at least one multi-byte character: Japanese text in
// Shift-JIS is practically never valid UTF-8.
bool looksLikeUtf8(std::string_view bytes);

// The data file's bytes as the loader reads them, in Shift-JIS: a file that
// looks like UTF-8 converted (without its byte-order mark) when every
// character has a Shift-JIS form; any other file as it is.
std::string shiftJisData(std::string bytes);

}  // namespace senrok
