// Which console bells go out: one for all those that come within a short
// time, so that a sweep of hundreds of answers ticks a few times a second at
// most instead of ringing hundreds of times; none when the bell is off.
#pragma once

#include <chrono>

namespace senrok {

class BellGate {
 public:
  using Clock = std::chrono::steady_clock;
  // Bells closer than this to the last one rung are part of it.
  static constexpr std::chrono::milliseconds kQuietTime{200};

  explicit BellGate(bool on = true) : on_(on) {}

  // Whether a bell asked for at `now` is rung.
  bool ring(Clock::time_point now) {
    if (!on_ || (rung_ && now - last_ < kQuietTime)) return false;
    rung_ = true;
    last_ = now;
    return true;
  }

 private:
  bool on_;
  bool rung_ = false;
  Clock::time_point last_{};
};

}  // namespace senrok
