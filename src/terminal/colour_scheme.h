// How the eight text colours and the background are shown with the colours
// a terminal has. Every text colour the program draws (blue to white) must
// read well on its background at every depth.
#pragma once

#include "services/console_screen.h"

namespace senrok {

enum class ColourDepth { none, eight, sixteen, palette256, direct };

// The depth of a terminal with `colours` colours.
ColourDepth colourDepthOf(int colours);

// A cell's colours as the terminal numbers them: 0 to 7 (8 to 15 the bright
// ones), the 256-colour palette, or 0xRRGGBB for direct colour.
struct CellColours {
  int foreground, background;
  bool bold;
};

// Text colour `colour` (0 to 7) on `background`; also the colours of the
// margin outside the 80 x 25 area, with any text colour.
CellColours cellColours(ColourDepth depth, Background background, int colour);

}  // namespace senrok
