// The half-width cells a UTF-8 text takes on paper and in drawings: a
// full-width character takes two, as on the screen of the original system,
// whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace senrok::pages {

// The characters of `utf8`; each byte that does not begin a well-formed
// character becomes U+FFFD, so nothing is dropped unseen.
std::u32string charactersOf(std::string_view utf8);

// The half-width cells of the text.
int textCells(std::string_view utf8);

}  // namespace senrok::pages
