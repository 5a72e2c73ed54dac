// The eight text colours of the original screen and its background, in the
// colours the terminal has (see colour_scheme.h).
#pragma once

#include "services/console_screen.h"
#include "terminal/colour_scheme.h"

namespace senrok {

class TerminalColours {
 public:
  // Starts colour in the curses session when the terminal has it.
  TerminalColours();

  // Sets up a colour pair for each text colour on `background`, and makes
  // the terminal's own colours white on it, for every cell curses clears,
  // the margin beyond the 80 x 25 area included.
  void use(Background background);

  // The colour pair and attributes that show text colour `colour` (0 to 7).
  short pair(int colour) const;
  unsigned attributes(int colour) const;

 private:
  ColourDepth depth_;
  Background background_ = Background::black;
};

}  // namespace senrok
