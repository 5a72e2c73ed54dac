// The eight text colours of the original screen and its background, in the
// colours the terminal has.
#pragma once

#include "common/console_screen.h"

namespace senrok {

class TerminalColours {
 public:
  // Starts colour in the curses session when the terminal has it.
  TerminalColours();

  // Sets up a colour pair for each text colour on `background`.
  void use(Background background);

  // The colour pair and attributes that show text colour `colour` (0 to 7).
  short pair(int colour) const;
  unsigned attributes(int colour) const;

 private:
  enum class Depth { none, eight, sixteen, palette256, direct };
  Depth depth_;
  Background background_ = Background::black;
};

}  // namespace senrok
