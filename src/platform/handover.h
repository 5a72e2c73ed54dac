// Handing the process over to the program VELTAMOR at the end of a run.
#pragma once

#include <cstdint>

namespace senrok {

// The hand-over flag: 0 when SENROK_HANDOVER is unset, empty or "0".
int16_t handOverFlag();

// Replaces this process with VELTAMOR found on PATH, environment passed on.
// Returns only when it cannot be started, with the error number to report.
int handOver();

}  // namespace senrok
