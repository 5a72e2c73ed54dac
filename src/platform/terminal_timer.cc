#include "platform/terminal_timer.h"

#include <time.h>

#include <cerrno>

#include "platform/stop_signals.h"

namespace senrok {
void TerminalTimer::pause(int seconds) { keyboard_.keyWithin(seconds * 1000); }

void TerminalBuzzer::tone(int16_t length) {
  if (length < 1 || tickMicroseconds_ == 0) return;
  screen_.present();  // what was written before the tone is seen during it
  long long micros = static_cast<long long>(length) * tickMicroseconds_;
  timespec left{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) throwIfStopped();
  throwIfStopped();
}

}  // namespace senrok
