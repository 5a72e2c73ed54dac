#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/error.h"
#include "platform/result_file.h"

namespace senrok {
namespace {

TEST(StopSignalsTest, EachStopSignalUnwindsWithItsExitStatus) {
  const std::pair<int, int> cases[] = {
      {SIGHUP, 129}, {SIGINT, 130}, {SIGQUIT, 131}, {SIGTERM, 143}};
  for (auto [signal, status] : cases) {
    StopSignals stopSignals;
    EXPECT_NO_THROW(throwIfStopped());
    ::raise(signal);
    try {
      throwIfStopped();
      ADD_FAILURE() << signal << " did not stop";
    } catch (const Interrupted& interrupted) {
      EXPECT_EQ(interrupted.exitStatus(), status);
    }
  }
}

// In a child, since the limit stays with the process: a result file
// written past the file size limit. The child's exit status is the error
// number its close reported, 0 for none.
int errorPastTheSizeLimit(const std::string& path) {
  pid_t child = ::fork();
  if (child == 0) {
    StopSignals stopSignals;
    struct rlimit limit = {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      ResultFile file(path);
      for (int i = 0; i < 1000; ++i) {
        file.write("0123456789");
        file.endLine();
      }
      file.close();
    } catch (const SenrokError& e) {
      ::_exit(e.number());
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(StopSignalsTest, AWritePastTheFileSizeLimitFailsLikeAFullDisk) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("senrok-fsize-" + std::to_string(::getpid()) + ".DAT"))
                         .string();
  EXPECT_EQ(errorPastTheSizeLimit(path), kDiskFull);
  EXPECT_EQ(std::filesystem::file_size(path), 4096u);  // what fitted is kept
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace senrok
