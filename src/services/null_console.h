// A console with nobody at it: the screen side of the batch interface, where
// no key is ever pressed and the buzzer makes no wait.
#pragma once

#include "services/keyboard.h"
#include "services/screen.h"
#include "services/timer.h"

namespace senrok {

class NullScreen : public Screen {
 public:
  void write(std::string_view) override {}
  void newline() override {}
  void setColour(int) override {}
  void moveTo(int, int) override {}
  void clear() override {}
  void beep() override {}
};

class NullKeyboard : public Keyboard {
 public:
  Text waitKey() override { return Text(); }
  Text pollKey() override { return Text(); }
  TypedLine readLine(const LineAids&) override { return {}; }
};

class NullBuzzer : public Buzzer {
 public:
  void tone(int16_t) override {}
  void silence() override {}
};

}  // namespace senrok
