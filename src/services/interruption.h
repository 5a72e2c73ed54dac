// How the console services end a run that is not an error of the program:
// no error handler takes these, so they unwind to the program's entry.
#pragma once

namespace senrok {

// A stop signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) arrived; files are flushed and
// the terminal is restored on the way out.
struct Interrupted {
  int signal;
  int exitStatus() const { return 128 + signal; }
};

// The user quit at the notice that asks for a larger terminal.
struct QuitRequested {};

}  // namespace senrok
