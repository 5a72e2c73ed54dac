// Timed waits on the terminal: the pause that a key press ends early, and
// the buzzer. A terminal has no tone generator, so a tone is a silent wait
// as long as the tone would sound.
#pragma once

#include <cstdint>
#include <optional>

#include "common/timer.h"
#include "platform/terminal_keyboard.h"

namespace senrok {

class TerminalTimer : public Timer {
 public:
  explicit TerminalTimer(TerminalKeyboard& keyboard) : keyboard_(keyboard) {}
  void pause(int seconds) override;

 private:
  TerminalKeyboard& keyboard_;
};

inline constexpr long kMaxTickMicroseconds = 1000000;

// Microseconds per unit of tone length from the value of SENROK_TICK_US:
// 300 when it is unset or empty, so that a tone of length 10 waits about
// 3 ms; else a whole decimal number from 0 (no waits) to
// kMaxTickMicroseconds. Nothing for any other value, which the program
// refuses at start.
std::optional<long> tickMicroseconds(const char* value);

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
