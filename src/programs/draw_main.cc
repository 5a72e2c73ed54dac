// senrok-draw: drawings of the network and of journeys; senrok runs it for
// --draw-lines and --draw-journey, with the same arguments.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/stop_signals.h"
#include "programs/draw_program.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
  using namespace senrok;
  StopSignals stopSignals;  // a drawing stopped leaves no part of itself
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return diagrams::runDraw(parseCommandLine(args));
  } catch (const Interrupted& interrupted) {
    return interrupted.exitStatus();
  } catch (const SenrokError& e) {
    // A figure beyond what its form holds, told as the JSON answer tells it.
    std::fprintf(stderr, "%s\n", standardErrorMessage(e.number()).c_str());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", standardErrorMessage(kOutOfStringSpace).c_str());
  }
  return 1;
}
