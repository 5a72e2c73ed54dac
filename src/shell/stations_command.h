// senrok --stations TEXT: the stations a typed text may mean, best first,
// for completion scripts and the web page.
#pragma once

#include "data/station_lookup.h"
#include "services/byte_stream.h"
#include "shell/command_line.h"

namespace senrok {

// One line per station, "NAME<TAB>READING" (UTF-8), or with --json one
// array of {name, reading, match}. The reading is the one that matched,
// else the station's likeliest; empty when it has none.
void writeStations(StationLookup& lookup, const CommandLine& commandLine, ByteStream& out);

}  // namespace senrok
