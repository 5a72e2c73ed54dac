// The curses session on the user's terminal, as an RAII guard: the terminal
// is put back as it was (echo, cursor, main screen) however the program
// ends, by return, exception or stop signal.
#pragma once

#include <cstdio>

// The curses library's session type.
struct screen;

namespace senrok {

// True when standard input and output are both terminals.
bool onTerminal();

// Chooses the character type of the user's locale, and C.UTF-8 where that
// is plain C or POSIX, so Japanese can be typed and shown. Only the
// character type: numbers keep being read with a decimal point.
void useTerminalLocale();

class TerminalSession {
 public:
  // Throws SenrokError(kIllegalFunctionCall) when the terminal cannot be
  // used (an unknown TERM, for instance).
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

 private:
  ::screen* screen_;
};

}  // namespace senrok
