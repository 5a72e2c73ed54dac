// Conversion between Shift-JIS (the CP932 table of the C library's iconv)
// and UTF-8, the encoding of today's terminals, file names and arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

namespace senrok {

// UTF-8 to Shift-JIS; nothing when a character has no Shift-JIS form or the
// input is not valid UTF-8.
std::optional<Text> utf8ToSjis(std::string_view utf8);

// Shift-JIS to UTF-8. A byte sequence that is not valid Shift-JIS becomes
// U+FFFD, so nothing is ever silently dropped from what a person sees.
std::string sjisToUtf8(std::string_view sjis);

// The strict form: nothing when any byte sequence is not valid Shift-JIS.
std::optional<std::string> sjisToUtf8Strict(std::string_view sjis);

// A fixed text of the program written in UTF-8 in the source; the program
// itself works on its Shift-JIS bytes. Aborts on a text without a Shift-JIS
// form, which is a programming error.
Text sj(std::string_view utf8);

}  // namespace senrok
