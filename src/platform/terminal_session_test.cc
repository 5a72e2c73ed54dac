#include "platform/terminal_session.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace senrok
