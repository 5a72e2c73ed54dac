// Wall time of whole processes, for the start-up and batch figures:
//
//   process_timer RUNS PROGRAM ARGS...
//   process_timer RUNS PROGRAM ARGS... -- PROGRAM2 ARGS2...
//
// runs PROGRAM RUNS times, one after another, with standard output on
// /dev/null, and prints the median time from spawn to exit in microseconds.
// With a second program the two take turns, run by run, and both medians
// are printed: on a machine whose speed drifts with other work, a ratio of
// the two then compares like with like.
// Spawned directly, so no shell or interpreter adds its own start.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

// One run of `argv`; the microseconds it took, or a negative number when
// it could not be run or failed.
double runOnce(char** argv, const posix_spawn_file_actions_t& actions) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
    std::perror(argv[0]);
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double micros =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    return -1;
  }
  return micros;
}

double median(std::vector<double>& values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process_timer RUNS PROGRAM ARGS... [-- PROGRAM2 ARGS2...]\n");
    return 2;
  }
  int runs = std::atoi(argv[1]);
  std::vector<char**> commands = {argv + 2};
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0 && i + 1 < argc) {
      argv[i] = nullptr;  // ends the first command's arguments
      commands.push_back(argv + i + 1);
      break;
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::vector<double>> micros(commands.size());
  for (int i = 0; i < runs; ++i) {
    for (size_t c = 0; c < commands.size(); ++c) {
      double took = runOnce(commands[c], actions);
      if (took < 0) return 1;
      micros[c].push_back(took);
    }
  }
  for (size_t c = 0; c < commands.size(); ++c)
    std::printf(c == 0 ? "%.1f" : " %.1f", median(micros[c]));
  std::printf("\n");
  return 0;
}
