#include "shell/error_report.h"

#include "text/sjis.h"
#include "services/destinations.h"
#include "shell/load_error_message.h"

namespace senrok {
namespace {

constexpr int kPauseSeconds = 2;

// The longest start of `text` that takes at most `columns` cells, no
// two-byte character split; one cell is a byte in Shift-JIS.
Text firstColumns(const Text& text, size_t columns) {
  size_t end = 0;
  while (end < text.size()) {
    size_t n = isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + n > columns) break;
    end += n;
  }
  return text.substr(0, end);
}

}  // namespace

void reportLoadError(Screen& screen, Timer& timer, const LoadError& error) {
  screen.setColour(kGreen);
  screen.write(loadErrorMessage(error));
  screen.newline();
  screen.beep();
  timer.pause(kPauseSeconds);
}

void reportMenuCycleError(Screen& screen, Timer& timer, OutputName& output) {
  screen.setColour(kGreen);
  screen.write(sj("ファイル名が適切ではありません。"));
  screen.newline();
  screen.beep();
  screen.newline();
  timer.pause(kPauseSeconds);
  output = OutputName();
}

void reportPrintFailure(ConsoleScreen& screen, Timer& timer, const Text& reason) {
  if (screen.cursorColumn() != 1) screen.newline();  // after "Hit any key "
  screen.setColour(kGreen);
  screen.write(sj("プリンタに印刷できませんでした。"));
  screen.newline();
  // Short of the last column, so the row never wraps into the next.
  screen.write(firstColumns(reason, kScreenColumns - 1));
  screen.newline();
  screen.beep();
  screen.newline();
  timer.pause(kPauseSeconds);
}

}  // namespace senrok
