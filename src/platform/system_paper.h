// The paper the system prints on, from libpaper: $PAPERSIZE, else the file
// it names in $PAPERCONF or /etc/papersize; A4 when none is set or the name
// is unknown.
#pragma once

#include <string>

namespace senrok {

struct PaperSize {
  std::string name;
  double width = 0, height = 0;  // in points, portrait
};

PaperSize systemPaper();

}  // namespace senrok
