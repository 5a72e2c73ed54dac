// The curses session on the user's terminal, as an RAII guard: the terminal
// is put back as it was (echo, cursor, main screen) however the program
// ends, by return, exception or stop signal, and by std::terminate too.
#pragma once

#include <cstdio>
#include <string>

// The curses library's session type.
struct screen;

namespace senrok {

// True when standard input and output are both terminals.
bool onTerminal();

// Chooses the character type of the user's locale, and C.UTF-8 where that
// is plain C or POSIX, so Japanese can be typed and shown. Only the
// character type: numbers keep being read with a decimal point.
void useTerminalLocale();

// What keeps the program from working on a terminal of type `term` (the
// value of TERM) in a locale whose character type has the encoding
// `codeset`, as one English sentence that says what is needed; empty when
// nothing does. A type without a description is left to TerminalSession,
// which fails on it.
std::string terminalShortcoming(const char* term, const char* codeset);

// The encoding of the character type now chosen, as the C library names it.
std::string characterEncoding();

class TerminalSession {
 public:
  // Throws SenrokError(kIllegalFunctionCall) when the terminal cannot be
  // used (an unknown TERM, for instance).
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Puts the terminal back now; the destructor then does nothing.
  void end();

 private:
  ::screen* screen_;
};

}  // namespace senrok
