// The signals of a service, taken by waiting for them in the main thread:
// blocked for the whole process before any other thread starts, so that no
// handler runs inside a request.
#pragma once

namespace senrok {

enum class ServiceSignal { stop, reload };

class ServiceSignals {
 public:
  // Blocks SIGTERM, SIGINT and SIGHUP in this thread and the threads it
  // starts; a closed connection raises no SIGPIPE.
  ServiceSignals();
  // SIGTERM or SIGINT: stop; SIGHUP: reload.
  ServiceSignal wait();
};

}  // namespace senrok
