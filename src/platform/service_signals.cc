/*
 * Blocks the signals at construction and later collects them one at a time with sigwait, both from
 * one set: a signal waited for but left unblocked could take its default action and end the
 * process.
 */
#include "platform/service_signals.h"

#include <signal.h>

#include <cerrno>

namespace senrok {
namespace {

sigset_t serviceSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

ServiceSignals::ServiceSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  sigset_t set = serviceSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

ServiceSignal ServiceSignals::wait() {
  sigset_t set = serviceSignals();
  int number = 0;
  while (sigwait(&set, &number) != 0) {
  }
  return number == SIGHUP ? ServiceSignal::reload : ServiceSignal::stop;
}

}  // namespace senrok
