// senrok --check: the data files read as the loader reads them, every fault
// written as compilers write theirs, "FILE:LINE:COLUMN: error: ...".
#pragma once

#include <optional>
#include <string>

#include "base/exit_status.h"
#include "check/diagnostic.h"
#include "services/byte_stream.h"
#include "services/file_source.h"
#include "services/reading_dictionary.h"
#include "shell/command_line.h"

namespace senrok {

// Checks the route-data file (the default name or the "/D" one, under the
// directory in `dat`) and the fare table when "/U" is given or the file
// exists; writes one line per fault and a summary line to `out`, in UTF-8.
// Returns success without errors, failure with errors.
ExitStatus runCheck(const CommandLine& commandLine, const std::optional<std::string>& dat,
                    FileSource& files, ReadingDictionary& dictionary, ByteStream& out);

}  // namespace senrok
