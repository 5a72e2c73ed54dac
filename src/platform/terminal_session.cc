#include "platform/terminal_session.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "common/error.h"

namespace senrok {
namespace {

// Short enough that the escape key stops the sweep at once, long enough for
// the keys whose codes begin with an escape.
constexpr int kEscapeDelayMs = 25;

}  // namespace

bool onTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

void useTerminalLocale() {
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (!chosen || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

TerminalSession::TerminalSession() : screen_(newterm(nullptr, stdout, stdin)) {
  if (!screen_) throw SenrokError(kIllegalFunctionCall);
  set_escdelay(kEscapeDelayMs);
  cbreak();  // keys one at a time; Ctrl-C still raises SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, TRUE);  // a scrolled screen is sent as a scroll, not redrawn
}

TerminalSession::~TerminalSession() {
  curs_set(1);
  endwin();
  delscreen(screen_);
  std::fflush(stdout);
}

}  // namespace senrok
