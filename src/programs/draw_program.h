// senrok-draw: the network's lines, or the journeys between two stations,
// as an SVG or PDF drawing (chosen by the file name's extension).
#pragma once

#include "shell/command_line.h"

namespace senrok::diagrams {

// Loads the network as the batch interface does (/D, DAT, /U) and makes
// the drawing the command line asks for. Returns the exit status: 0 drawn,
// 1 the data could not be loaded or the drawing not written, 2 a usage
// error.
int runDraw(const CommandLine& commandLine);

}  // namespace senrok::diagrams
