// The screen as the interactive program needs it beyond what results use:
// the background chosen at start-up and where the cursor stands.
#pragma once

#include "services/screen.h"

namespace senrok {

// Dark blue, the original's 16-colour screen, or black with "/K".
enum class Background { darkBlue, black };

class ConsoleScreen : public Screen {
 public:
  virtual void setBackground(Background background) = 0;
  virtual int cursorRow() const = 0;
  virtual int cursorColumn() const = 0;
};

}  // namespace senrok
