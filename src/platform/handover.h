// Handing the process over to the program VELTAMOR at the end of a run.
#pragma once

#include "common/error.h"

namespace senrok {

// Replaces this process with VELTAMOR found on PATH, environment passed on.
// Returns only when it cannot be started, with the error number to report.
ErrorNumber handOver();

}  // namespace senrok
