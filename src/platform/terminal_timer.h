// Timed waits on the terminal: the pause that a key press ends early, and
// the buzzer. A terminal has no tone generator, so a tone is a silent wait
// as long as the tone would sound.
#pragma once

#include <cstdint>

#include "platform/terminal_keyboard.h"
#include "services/timer.h"

namespace senrok {

class TerminalTimer : public Timer {
 public:
  explicit TerminalTimer(TerminalKeyboard& keyboard) : keyboard_(keyboard) {}
  void pause(int seconds) override;

 private:
  TerminalKeyboard& keyboard_;
};

class TerminalBuzzer : public Buzzer {
 public:
  TerminalBuzzer(TerminalScreen& screen, long tickMicroseconds)
      : screen_(screen), tickMicroseconds_(tickMicroseconds) {}
  void tone(int16_t length) override;
  void silence() override {}

 private:
  TerminalScreen& screen_;
  long tickMicroseconds_;
};

}  // namespace senrok
