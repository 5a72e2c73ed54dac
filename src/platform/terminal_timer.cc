#include "platform/terminal_timer.h"

#include <time.h>

#include <cerrno>

#include "platform/stop_signals.h"

namespace senrok {
namespace {

constexpr long kDefaultTickMicroseconds = 300;

}  // namespace

void TerminalTimer::pause(int seconds) { keyboard_.keyWithin(seconds * 1000); }

std::optional<long> tickMicroseconds(const char* value) {
  if (!value || !*value) return kDefaultTickMicroseconds;
  long tick = 0;
  for (const char* c = value; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    tick = tick * 10 + (*c - '0');
    if (tick > kMaxTickMicroseconds) return std::nullopt;  // before it can overflow
  }
  return tick;
}

void TerminalBuzzer::tone(int16_t length) {
  screen_.present();  // what was written before the tone is seen during it
  if (length < 1 || tickMicroseconds_ == 0) return;
  long long micros = static_cast<long long>(length) * tickMicroseconds_;
  timespec left{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) throwIfStopped();
  throwIfStopped();
}

}  // namespace senrok
