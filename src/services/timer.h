// Timed waits: the pause that a key press ends early, and the buzzer.
#pragma once

#include <cstdint>

namespace senrok {

class Timer {
 public:
  virtual ~Timer() = default;
  // Waits `seconds`, or less when a key is pressed first (the key is taken).
  virtual void pause(int seconds) = 0;
};

class Buzzer {
 public:
  virtual ~Buzzer() = default;
  // A tone whose duration is proportional to `length`; none below 1.
  virtual void tone(int16_t length) = 0;
  // Switches the buzzer off, whatever state it was left in.
  virtual void silence() = 0;
};

}  // namespace senrok
