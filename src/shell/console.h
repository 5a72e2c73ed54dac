// The services the interactive program runs on: the real terminal in the
// program, the memory screen and a scripted keyboard in tests.
#pragma once

#include "services/console_screen.h"
#include "services/destinations.h"
#include "services/keyboard.h"
#include "services/reading_dictionary.h"
#include "services/timer.h"

namespace senrok {

struct Console {
  ConsoleScreen& screen;
  Keyboard& keyboard;
  Timer& timer;
  Buzzer& buzzer;
  Destinations& destinations;
  ReadingDictionary& dictionary;  // reads the station names for Tab and the help
};

}  // namespace senrok
