// Checking a fare table file: every number the loader cannot take, and
// brackets that cannot be what was meant.
#pragma once

#include <string>
#include <string_view>

#include "check/diagnostic.h"
#include "text/text.h"

namespace senrok {

// Reads the 212 numbers of the 106 brackets with the loader's rules; a
// number at fault is an error and reading goes on with the next one.
// `longestKm` (0 for none) is the longest distance on one line, that of
// `longestLine`, which the last bracket should not fall short of.
Diagnostics checkFareTable(std::string_view bytes, const std::string& fileName, float longestKm,
                           const Text& longestLine);

}  // namespace senrok
