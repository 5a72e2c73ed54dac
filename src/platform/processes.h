// Starting the printer's command and hearing of its end, never waiting for
// it: the program goes on while the command works.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace senrok {

struct Started {
  pid_t pid = 0;
  int error = 0;  // the errno when it could not be started; pid is then 0
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts `argv` (argv[0] a path) in a session of its own, so that it has
  // no controlling terminal and no signal from the terminal reaches it,
  // with `input` as its standard input, its output dropped and `errors` as
  // its standard error. Returns once the process exists, not once it runs
  // its program: a program that is not executable is an error here, one
  // that fails to start ends with status 127 and says so on `errors`.
  virtual Started start(const std::vector<std::string>& argv, int input, int errors) = 0;
  // The wait status once the process has ended (it is then reaped),
  // nothing while it runs; never waits.
  virtual std::optional<int> ended(pid_t pid) = 0;
};

class SystemProcesses : public Processes {
 public:
  Started start(const std::vector<std::string>& argv, int input, int errors) override;
  std::optional<int> ended(pid_t pid) override;
};

}  // namespace senrok
