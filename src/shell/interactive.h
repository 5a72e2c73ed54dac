// The interactive program on the terminal: start-up, menu cycles, end.
#pragma once

#include "shell/command_line.h"

namespace senrok {

// Runs the whole interactive program; returns the exit status.
int runInteractive(const CommandLine& commandLine);

}  // namespace senrok
