// The services the interactive program runs on: the real terminal in the
// program, the memory screen and a scripted keyboard in tests.
#pragma once

#include "common/keyboard.h"
#include "common/timer.h"
#include "common/console_screen.h"
#include "common/destinations.h"

namespace senrok {

struct Console {
  ConsoleScreen& screen;
  Keyboard& keyboard;
  Timer& timer;
  Buzzer& buzzer;
  Destinations& destinations;
};

}  // namespace senrok
