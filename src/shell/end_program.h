// The screen side of the end of the program: buzzer off, white, cleared.
#pragma once

#include "common/screen.h"
#include "common/timer.h"

namespace senrok {

void endProgram(Screen& screen, Buzzer& buzzer);

}  // namespace senrok
