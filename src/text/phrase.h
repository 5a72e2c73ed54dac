// A fixed text of the program in both of its forms, converted once:
// Shift-JIS for the screen, the printer and result files, UTF-8 for
// standard output, so that a text written thousands of times is not
// converted every time.
#pragma once

#include <string>
#include <string_view>

#include "text/sjis.h"

namespace senrok {

// A text in both forms, held elsewhere.
struct BothForms {
  std::string_view sjis;
  std::string_view utf8;
};

struct Phrase {
  explicit Phrase(std::string_view utf8Text) : sjis(sj(utf8Text)), utf8(utf8Text) {}

  Text sjis;
  std::string utf8;
};

}  // namespace senrok
