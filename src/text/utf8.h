// UTF-8, the encoding of the terminal, one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

// The number of bytes of the UTF-8 character that begins with `lead`.
size_t utf8Length(unsigned char lead);

// The characters of well-formed UTF-8.
std::u32string codePointsOf(std::string_view utf8);

// One character as UTF-8.
std::string utf8Of(char32_t code);

}  // namespace senrok
