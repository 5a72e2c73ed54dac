// The batch interface for scripts and tests: one query, the sweep or the
// listing, written to standard output as the output destination receives it.
#pragma once

#include "shell/command_line.h"

namespace senrok {

// Returns the exit status: 0 answered, 1 loading failed, 2 usage error or
// refused query; for --check 0 without errors and 1 with errors.
int runBatch(const CommandLine& commandLine);

}  // namespace senrok
