// What the menu tells of the print jobs handed over: each job that failed,
// with the first line its command wrote on standard error, as soon as it is
// known; and, once in a run, that no printer is set up, so that the lines
// are dropped as by a printer switched off. Screen-only lines in the
// colour of the menu's printer notice, on rows the menu leaves empty.
#pragma once

#include "services/console_screen.h"
#include "services/destinations.h"
#include "services/keyboard.h"

namespace senrok {

class PrintNotices {
 public:
  PrintNotices(Destinations& destinations, ConsoleScreen& screen)
      : destinations_(destinations), screen_(screen) {}

  // Waits for a key on the menu, telling meanwhile what becomes known.
  Text waitKey(Keyboard& keyboard);

  // How often a wait looks for news while a job is still out.
  static constexpr int kListenMilliseconds = 50;

 private:
  void tell();

  Destinations& destinations_;
  ConsoleScreen& screen_;
  bool noPrinterTold_ = false;
};

}  // namespace senrok
