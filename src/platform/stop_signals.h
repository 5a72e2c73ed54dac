// Ending the program cleanly on SIGINT, SIGTERM, SIGHUP and SIGQUIT: the
// handlers only note the signal; the console services see the note at their next
// call and unwind with Interrupted, so files are flushed and the terminal
// is restored on the way out.
#pragma once

#include "services/interruption.h"

namespace senrok {

// Installs the handlers (before the terminal is set up, so the curses
// library keeps its own off them) and ignores SIGPIPE and SIGXFSZ, so that
// a write to a closed pipe or past the file size limit fails and is
// reported; the destructor puts the previous handlers back.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
};

// Throws Interrupted when a stop signal has arrived.
void throwIfStopped();

}  // namespace senrok
