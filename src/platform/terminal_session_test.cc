#include "platform/terminal_session.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>

namespace senrok {
namespace {

TEST(TerminalShortcomingTest, CursorAddressingAndAUtf8LocaleAreNeeded) {
  struct Case {
    const char* term;
    const char* codeset;
    const char* complaint;  // a part of it; "" for none
  };
  const Case cases[] = {
      {"xterm", "UTF-8", ""},
      {"screen-256color", "UTF-8", ""},
      {"vt100", "UTF-8", ""},
      {"dumb", "UTF-8", "needs a terminal with cursor addressing"},
      {"xterm", "ISO-8859-1", "ISO-8859-1; senrok needs a UTF-8 locale"},
      {"xterm", "ANSI_X3.4-1968", "needs a UTF-8 locale"},
      {"dumb", "EUC-JP", "needs a UTF-8 locale"},  // one sentence, the first lack
      {"no-such-terminal-type", "UTF-8", ""},      // TerminalSession refuses it
  };
  for (const Case& c : cases) {
    std::string complaint = terminalShortcoming(c.term, c.codeset);
    if (*c.complaint == '\0') {
      EXPECT_EQ(complaint, "") << c.term << " " << c.codeset;
    } else {
      EXPECT_NE(complaint.find(c.complaint), std::string::npos) << complaint;
      EXPECT_EQ(complaint.find('\n'), std::string::npos);
    }
  }
}

// A session on a pseudo-terminal in a child that ends by std::terminate:
// the terminal must be left as it was before curses took it.
TEST(TerminalSessionTest, AnUncaughtExceptionRestoresTheTerminalFirst) {
  int master = -1;
  pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("TERM", "xterm", 1);
    TerminalSession session;
    std::terminate();
  }
  std::string output;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(master, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) output.append(buffer, static_cast<size_t>(n));
  }
  termios modes{};
  ASSERT_EQ(::tcgetattr(master, &modes), 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_iflag & ICRNL);
  EXPECT_TRUE(modes.c_oflag & ONLCR);
  // The main screen back before the previous handler's report.
  size_t mainScreen = output.rfind("\x1b[?1049l");
  ASSERT_NE(mainScreen, std::string::npos) << output;
  EXPECT_GT(output.find("terminate called", mainScreen), mainScreen);
}

}  // namespace
}  // namespace senrok
