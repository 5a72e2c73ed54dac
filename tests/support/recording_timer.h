// A pause timer and a buzzer that only record, for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "services/keyboard.h"
#include "services/timer.h"
#include "support/memory_screen.h"

namespace senrok {

// Each pause takes the key waiting on the keyboard, as a key pressed during
// the pause would end it early, and keeps the screen the pause showed.
class RecordingTimer : public Timer {
 public:
  RecordingTimer(Keyboard& keyboard, const MemoryScreen& screen)
      : keyboard_(keyboard), screen_(screen) {}
  void pause(int seconds) override {
    pauses_.push_back(seconds);
    screensAtPauses_.push_back(screen_.shot());
    keyboard_.pollKey();
  }
  const std::vector<int>& pauses() const { return pauses_; }
  const std::vector<ScreenShot>& screensAtPauses() const { return screensAtPauses_; }

 private:
  Keyboard& keyboard_;
  const MemoryScreen& screen_;
  std::vector<int> pauses_;
  std::vector<ScreenShot> screensAtPauses_;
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
