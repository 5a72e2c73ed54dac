// The batch interface for scripts and tests: one query, the sweep or the
// listing, written to standard output as the output destination receives it.
#pragma once

#include "base/exit_status.h"
#include "base/settings.h"
#include "services/byte_stream.h"
#include "services/file_source.h"
#include "services/reading_dictionary.h"
#include "shell/command_line.h"

namespace senrok {

struct BatchServices {
  FileSource& files;
  ByteStream& out;  // the answers, the help and the version
  ByteStream& err;  // what went wrong, one line each
  // Reads the station names for --stations; none when null.
  ReadingDictionary* dictionary = nullptr;
};

// Storage that runs out anywhere ends the run with the standard error
// message of the text-storage error, after what was written so far.
ExitStatus runBatch(const CommandLine& commandLine, const Settings& settings,
                    BatchServices services);

}  // namespace senrok
