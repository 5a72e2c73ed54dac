// senrok: a railway route finder for the terminal.
#include <string>
#include <vector>

#include "shell/batch.h"
#include "shell/command_line.h"
#include "shell/interactive.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  senrok::CommandLine commandLine = senrok::parseCommandLine(args);
  if (commandLine.action == senrok::BatchAction::none && commandLine.error.empty()) {
    return senrok::runInteractive(commandLine);
  }
  return senrok::runBatch(commandLine);
}
