#include "platform/handover.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/error.h"

namespace senrok {

int16_t handOverFlag() {
  const char* v = std::getenv("SENROK_HANDOVER");
  return v && *v && std::strcmp(v, "0") != 0 ? 1 : 0;
}

int handOver() {
  char name[] = "VELTAMOR";
  char* argv[] = {name, nullptr};
  ::execvp(name, argv);  // returns only on failure
  return errno == ENOENT ? kFileNotFound : kPermissionDenied;
}

}  // namespace senrok
