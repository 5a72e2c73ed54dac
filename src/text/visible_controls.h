// Diagnostics quote the data files, whose texts may hold any byte. Written
// to a terminal, a control character there would act on it (retitle the
// window, clear the screen), so diagnostics show each one as an escape.
#pragma once

#include <string>
#include <string_view>

namespace senrok {

// `utf8` with every control character written visibly: C0 controls and DEL
// as \xNN, the C1 controls U+0080 to U+009F as \u00NN; all else unchanged.
std::string visibleControls(std::string_view utf8);

}  // namespace senrok
