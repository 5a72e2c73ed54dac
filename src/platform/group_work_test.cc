#include "platform/group_work.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace senrok {
namespace {

// A shell in a process group of its own, running `script`.
class Group {
 public:
  explicit Group(const char* script) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);
      ::execl("/bin/sh", "sh", "-c", script, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::setpgid(pid_, pid_);  // whichever of the two comes first
    ::usleep(100000);       // past the shell's start
  }
  ~Group() {
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_t id() const { return pid_; }

 private:
  pid_t pid_;
};

TEST(GroupWorkTest, AGroupAtWorkReadsMoreEachTimeAndASleepingOneTheSame) {
  // Work in a child of the shell counts as the group's: a pipeline's
  // programs are the shell's children.
  Group working("while :; do :; done | cat");
  Group sleeping("sleep 600 | cat");
  // Once its programs have started, the sleeping group reads the same.
  std::optional<unsigned long long> before, after = workDoneByGroup(sleeping.id());
  for (int tries = 0; tries < 50 && (tries == 0 || after != before); ++tries) {
    before = after;
    ::usleep(100000);
    after = workDoneByGroup(sleeping.id());
  }
  auto workingBefore = workDoneByGroup(working.id());
  ::usleep(200000);
  ASSERT_TRUE(workingBefore && before);
  EXPECT_GT(*workDoneByGroup(working.id()), *workingBefore);
  EXPECT_EQ(workDoneByGroup(sleeping.id()), before);
  EXPECT_GT(*before, 0u);  // its start read the program files
  EXPECT_EQ(*workDoneByGroup(999999999), 0u);
}

TEST(IdleLimitTest, PassesOnlyOnceTheGroupHasDoneNothingForTheLimit) {
  using Clock = std::chrono::steady_clock;
  auto msSince = [](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  };
  // The limit made and then polled as a wait polls it, until it passes or
  // `milliseconds` are over; the time it took. The limit counts in whole
  // milliseconds, so it may pass up to one early.
  auto timeToPass = [&](auto makeLimit, double milliseconds) {
    auto begin = Clock::now();
    IdleLimit limit = makeLimit();
    while (!limit.passed() && msSince(begin) < milliseconds) ::usleep(5000);
    return msSince(begin) + 1;
  };
  Group working("while :; do :; done");
  Group sleeping("exec sleep 600");
  double idle = timeToPass([&] { return IdleLimit(sleeping.id(), 200, 60000); }, 10000);
  EXPECT_GE(idle, 200);
  EXPECT_LT(idle, 10000);
  double unwatched = timeToPass([] { return IdleLimit::fixed(200); }, 10000);
  EXPECT_GE(unwatched, 200);
  EXPECT_LT(unwatched, 10000);
  EXPECT_GE(timeToPass([&] { return IdleLimit(working.id(), 500, 60000); }, 2000), 2000);
  double worked = timeToPass([&] { return IdleLimit(working.id(), 500, 1000); }, 10000);
  EXPECT_GE(worked, 1000);
  EXPECT_LT(worked, 10000);
}

}  // namespace
}  // namespace senrok
