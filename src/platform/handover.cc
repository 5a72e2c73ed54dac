#include "platform/handover.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/error.h"

namespace senrok {

ErrorNumber handOver() {
  char name[] = "VELTAMOR";
  char* argv[] = {name, nullptr};
  ::execvp(name, argv);  // returns only on failure
  return errno == ENOENT ? kFileNotFound : kPermissionDenied;
}

}  // namespace senrok
