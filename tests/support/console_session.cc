/*
 * Runs the program on a console held in memory and gives back what it wrote as UTF-8. Files,
 * destinations and history belong to the session, so a later run finds what an earlier one left.
 */
#include "support/console_session.h"

#include "services/destinations.h"
#include "support/network.h"
#include "terminal/screen_characters.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

ConsoleSession::ConsoleSession() { files.add("SENROK.DAT", sjisFile(kTwoLineNetwork)); }

ProgramEnd ConsoleSession::run(const std::vector<std::string>& args,
                               const std::optional<std::string>& dat) {
  LineHistory lines(history);
  // Declared after lines and so destroyed before it: the keyboard drops its pointer while the
  // history still exists, even when the run throws.
  struct Kept {
    ScriptedKeyboard& keyboard;
    ~Kept() { keyboard.keepLinesIn(nullptr); }  // the run's history ends with it
  } kept{keyboard};
  keyboard.keepLinesIn(&lines);
  return runProgram(parseCommandLine(args), dat, files, console);
}

std::string readable(const std::string& sjisCrLf) {
  std::string out;
  for (char c : sjisToUtf8(sjisCrLf)) {
    if (c != '\r') out += c;
  }
  return out;
}

std::string ConsoleSession::printed() const {
  return readable(destinations.contents(kPrinterName));
}

std::string ConsoleSession::fileText(const std::string& utf8Name) const {
  return readable(destinations.contents(sj(utf8Name)));
}

// A character is kept when it starts at or after the column: "東京A" from column 2 or 3 gives "京A".
std::string textFrom(const std::string& row, int column) {
  int at = 1;
  std::string out;
  for (char32_t code : codePointsOf(row)) {
    if (at >= column) out += utf8Of(code);
    at += columnsOf(code);
  }
  return out;
}

}  // namespace senrok
