// The whole interactive program on a console: start-up with the loading of
// the data, the menu cycles, and the end.
#pragma once

#include <optional>
#include <string>

#include "base/error.h"
#include "base/exit_status.h"
#include "search/journey_search.h"
#include "services/file_source.h"
#include "shell/command_line.h"
#include "shell/console.h"

namespace senrok {

// How the program ended: normally, after the screen was cleared (the caller
// hands over or exits with 0), or by an error that no handler takes, to be
// reported with its standard error message.
struct ProgramEnd {
  ErrorNumber errorNumber = kNoError;
  // The data could not be loaded: reported on the screen, then the normal
  // end, but the exit status says it failed; and the line that says so on
  // standard error once the screen is gone.
  bool loadFailed = false;
  std::string loadFailure;
};

// `dat` is the value of DAT, nothing when it is unset; `beyond` what a
// query does where nothing is found within two changes.
ProgramEnd runProgram(const CommandLine& commandLine, const std::optional<std::string>& dat,
                      FileSource& files, Console& console, BeyondTwoChanges beyond = {});

// The exit status of a program that ended so; a script that started it sees
// a failed load too, though the load message was on the screen.
ExitStatus exitStatusOf(const ProgramEnd& end);

}  // namespace senrok
