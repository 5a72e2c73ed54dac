// Reporting errors on the screen alone: a green message, a beep and a pause
// of two seconds that a key press ends early.
#pragma once

#include "base/error.h"
#include "services/console_screen.h"
#include "services/destinations.h"
#include "services/screen.h"
#include "services/timer.h"

namespace senrok {

// A fare-table or route-data error while loading; the program ends after.
void reportLoadError(Screen& screen, Timer& timer, const LoadError& error);

// An error of a menu cycle, such as a result file that cannot be opened;
// the printer is the destination again afterwards.
void reportMenuCycleError(Screen& screen, Timer& timer, OutputName& output);

}  // namespace senrok
