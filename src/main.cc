// senrok: a railway route finder for the terminal.
#include <string>
#include <vector>

#include "platform/sibling_program.h"
#include "shell/batch.h"
#include "shell/command_line.h"
#include "shell/interactive.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  senrok::CommandLine commandLine = senrok::parseCommandLine(args);
  if (commandLine.action == senrok::BatchAction::none && commandLine.error.empty()) {
    return senrok::runInteractive(commandLine);
  }
  // Drawings are made by a program of their own, which alone links the
  // rendering libraries.
  bool drawing = commandLine.action == senrok::BatchAction::drawLines ||
                 commandLine.action == senrok::BatchAction::drawJourney;
  if (drawing && commandLine.error.empty()) return senrok::runSiblingProgram("senrok-draw", args);
  return senrok::runBatch(commandLine);
}
