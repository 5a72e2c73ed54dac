// The exit statuses of both modes, as --help describes them.
#pragma once

namespace senrok {

enum class ExitStatus : int {
  // The query was answered (also when nothing was found), or the program
  // ended normally.
  success = 0,
  // The data could not be loaded, the results could not be written, or an
  // error ended the run.
  failure = 1,
  // A usage error, a refused query or setting, or no terminal to run on.
  usage = 2,
  // The batch interface's reader closed the pipe: the status a program
  // ended by SIGPIPE gives, so a pipeline such as `senrok --sweep | head`
  // ends as it does with any other program.
  closedPipe = 128 + 13,
};

// A stop signal ends either mode with 128 plus the signal's number.

inline int exitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace senrok
