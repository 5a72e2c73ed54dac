/*
 * Shows a failure in green with a beep, then pauses, so that the message stays up before control
 * returns to the caller.
 */
#include "shell/error_report.h"

#include "data/load_error_message.h"
#include "services/destinations.h"
#include "text/sjis.h"

namespace senrok {
namespace {

constexpr int kPauseSeconds = 2;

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
  // Back to a default OutputName, so the refused name is not used again.
  output = OutputName();
}

}  // namespace senrok
