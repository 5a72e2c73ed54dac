// Wall time of whole processes, for the start-up and batch figures:
//
//   process_timer RUNS PROGRAM ARGS...
//
// runs PROGRAM RUNS times, one after another, with standard output on
// /dev/null, and prints the median time from spawn to exit in microseconds.
// Spawned directly, so no shell or interpreter adds its own start.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process_timer RUNS PROGRAM ARGS...\n");
    return 2;
  }
  int runs = std::atoi(argv[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<double> micros;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0) {
      std::perror(argv[2]);
      return 1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "%s failed\n", argv[2]);
      return 1;
    }
  }
  std::nth_element(micros.begin(), micros.begin() + runs / 2, micros.end());
  std::printf("%.1f\n", micros[static_cast<size_t>(runs / 2)]);
  return 0;
}
