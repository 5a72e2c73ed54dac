#include "platform/terminal_timer.h"

#include <time.h>

#include <cerrno>
#include <cstdlib>

#include "platform/stop_signals.h"

namespace senrok {
namespace {

constexpr long kDefaultTickMicroseconds = 300;

}  // namespace

void TerminalTimer::pause(int seconds) { keyboard_.keyWithin(seconds * 1000); }

long tickMicroseconds() {
  const char* value = std::getenv("SENROK_TICK_US");
  if (!value || !*value) return kDefaultTickMicroseconds;
  char* end = nullptr;
  long tick = std::strtol(value, &end, 10);
  return *end == '\0' && tick >= 0 ? tick : kDefaultTickMicroseconds;
}

void TerminalBuzzer::tone(int16_t length) {
  if (length < 1 || tickMicroseconds_ == 0) return;
  screen_.present();  // what was written before the tone is seen during it
  long long micros = static_cast<long long>(length) * tickMicroseconds_;
  timespec left{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) throwIfStopped();
  throwIfStopped();
}

}  // namespace senrok
