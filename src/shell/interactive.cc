// Placeholder until the terminal program lands.
#include "shell/interactive.h"

#include <cstdio>

namespace senrok {

int runInteractive(const CommandLine&) {
  std::fprintf(stderr, "senrok: the interactive program is not built yet; use --query, --sweep or --list\n");
  return 2;
}

}  // namespace senrok
