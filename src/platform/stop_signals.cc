/*
 * Turns a stop signal into an exception thrown from ordinary code. The handler stores the signal's
 * number, and throwIfStopped raises Interrupted from it. That number and the saved handlers are
 * file-wide state, so one StopSignals may live at a time.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <array>

namespace senrok {
namespace {

constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 2> kIgnoredSignals = {SIGPIPE, SIGXFSZ};

// A signal handler can only reach state of this kind.
volatile sig_atomic_t stopSignal = 0;
std::array<struct sigaction, kStopSignals.size()> previousHandlers;
std::array<struct sigaction, kIgnoredSignals.size()> previousIgnored;

void noteStopSignal(int signal) {
  // The first signal stays: SIGTERM after SIGINT still reports SIGINT.
  if (stopSignal == 0) stopSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal that arrives during installation is not lost.
  stopSignal = 0;
  struct sigaction action = {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], &action, &previousHandlers[i]);
  }
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (size_t i = 0; i < kIgnoredSignals.size(); ++i) {
    sigaction(kIgnoredSignals[i], &ignore, &previousIgnored[i]);
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], &previousHandlers[i], nullptr);
  }
  for (size_t i = 0; i < kIgnoredSignals.size(); ++i) {
    sigaction(kIgnoredSignals[i], &previousIgnored[i], nullptr);
  }
}

void throwIfStopped() {
  // The number is not reset, so a later call throws again.
  if (stopSignal != 0) throw Interrupted{stopSignal};
}

}  // namespace senrok
