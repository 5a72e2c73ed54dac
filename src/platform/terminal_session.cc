#include "platform/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "base/error.h"

namespace senrok {
namespace {

// Short enough that the escape key stops the sweep at once, long enough for
// the keys whose codes begin with an escape.
constexpr int kEscapeDelayMs = 25;

// The session a terminate handler has to end, and the handler before ours:
// state that, like a signal handler's, only that handler needs.
TerminalSession* activeSession = nullptr;
std::terminate_handler previousTerminate = nullptr;

// An exception that nothing catches: the terminal first, then the
// previous handler, which names the exception and aborts.
[[noreturn]] void restoreThenTerminate() {
  if (activeSession) activeSession->end();
  if (previousTerminate) previousTerminate();
  std::abort();
}

}  // namespace

bool onTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

void useTerminalLocale() {
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (!chosen || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

std::string terminalShortcoming(const char* term, const char* codeset) {
  if (std::strcmp(codeset, "UTF-8") != 0) {
    return std::string("the locale's characters are ") + codeset +
           "; senrok needs a UTF-8 locale (LANG=C.UTF-8, for instance)";
  }
  int status = 0;
  // Only the description is read; curses itself starts later.
  if (setupterm(term, STDOUT_FILENO, &status) != OK) return "";
  const char* cursorAddress = tigetstr("cup");
  bool addressable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (addressable) return "";
  return std::string("the terminal type ") + (term ? term : "") +
         " cannot move the cursor; senrok needs a terminal with cursor addressing";
}

std::string characterEncoding() { return nl_langinfo(CODESET); }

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
  // A frame goes out whole even when keys wait, and drawing it asks the
  // terminal nothing.
  typeahead(-1);
  // Until the screen has once been left and taken up again, this curses
  // sends every cursor move at once, so a frame goes out in a write per
  // row; left before anything is drawn, the screen sends each frame in a
  // few writes, as it does after a suspend.
  def_prog_mode();
  endwin();
  refresh();
  activeSession = this;
  previousTerminate = std::set_terminate(restoreThenTerminate);
}

TerminalSession::~TerminalSession() { end(); }

void TerminalSession::end() {
  if (!screen_) return;
  activeSession = nullptr;
  std::set_terminate(previousTerminate);
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  std::fflush(stdout);
}

}  // namespace senrok
