/*
 * Silences the buzzer, then sets white before clearing the screen.
 */
#include "shell/end_program.h"

namespace senrok {

void endProgram(Screen& screen, Buzzer& buzzer) {
  buzzer.silence();
  screen.setColour(kWhite);
  screen.clear();
}

}  // namespace senrok
