// Handing the process over to the program VELTAMOR at the end of a run.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"

namespace senrok {

// The files tried for VELTAMOR, in order, for a PATH value (nothing when
// PATH is unset: the system's default path). Only absolute entries count:
// an empty or relative one would run whatever the current directory holds.
std::vector<std::string> handOverCandidates(const char* path);

// Replaces this process with the first VELTAMOR that can be started,
// environment passed on. Returns only when none can, with the error number
// to report.
ErrorNumber handOver();

}  // namespace senrok
