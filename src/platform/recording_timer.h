// A pause timer and a buzzer that only record, for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "common/keyboard.h"
#include "common/timer.h"

namespace senrok {

// Each pause takes the key waiting on the keyboard, as a key pressed during
// the pause would end it early.
class RecordingTimer : public Timer {
 public:
  explicit RecordingTimer(Keyboard& keyboard) : keyboard_(keyboard) {}
  void pause(int seconds) override {
    pauses_.push_back(seconds);
    keyboard_.pollKey();
  }
  const std::vector<int>& pauses() const { return pauses_; }

 private:
  Keyboard& keyboard_;
  std::vector<int> pauses_;
};

class RecordingBuzzer : public Buzzer {
 public:
  void tone(int16_t length) override { tones_.push_back(length); }
  void silence() override { ++silences_; }
  const std::vector<int16_t>& tones() const { return tones_; }
  int silences() const { return silences_; }

 private:
  std::vector<int16_t> tones_;
  int silences_ = 0;
};

}  // namespace senrok
