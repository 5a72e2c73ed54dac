// The screen side of the end of the program: buzzer off, white, cleared.
#pragma once

#include "services/screen.h"
#include "services/timer.h"

namespace senrok {

void endProgram(Screen& screen, Buzzer& buzzer);

}  // namespace senrok
