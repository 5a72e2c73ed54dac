// senrok-draw: drawings of the network and of journeys; senrok runs it for
// --draw-lines and --draw-journey, with the same arguments.
#include <string>
#include <vector>

#include "programs/draw_program.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return senrok::diagrams::runDraw(senrok::parseCommandLine(args));
}
