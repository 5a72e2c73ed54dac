#include "platform/group_work.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace senrok {
namespace {

long long nowMilliseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The whole of a small /proc file; empty when it cannot be read.
size_t readSmallFile(int directory, const char* name, char* buffer, size_t size) {
  int fd = ::openat(directory, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  ssize_t n = ::read(fd, buffer, size - 1);
  ::close(fd);
  if (n <= 0) return 0;
  buffer[n] = '\0';
  return static_cast<size_t>(n);
}

// The process group and the four times of a process's stat line. The
// command name in parentheses may hold anything, so the fields are counted
// from the last ')'.
bool readStat(int directory, pid_t& group, unsigned long long& ticks) {
  char text[1024];
  if (readSmallFile(directory, "stat", text, sizeof text) == 0) return false;
  const char* p = std::strrchr(text, ')');
  if (p == nullptr) return false;
  ++p;
  // Fields from the state (3) on: pgrp is 5, utime to cstime 14 to 17.
  ticks = 0;
  for (int field = 3; field <= 17; ++field) {
    char* end;
    while (*p == ' ') ++p;
    if (*p == '\0') return false;
    if (field == 3) {
      ++p;
      continue;
    }
    unsigned long long value = std::strtoull(p, &end, 10);
    if (field == 5) group = static_cast<pid_t>(value);
    if (field >= 14) ticks += value;
    p = end;
  }
  return true;
}

// rchar and wchar: what the process has read and written, pipes and
// sockets included. Another user's process keeps them to itself.
unsigned long long readBytesMoved(int directory) {
  char text[1024];
  if (readSmallFile(directory, "io", text, sizeof text) == 0) return 0;
  unsigned long long bytes = 0;
  for (const char* key : {"rchar:", "wchar:"}) {
    if (const char* at = std::strstr(text, key)) bytes += std::strtoull(at + std::strlen(key), nullptr, 10);
  }
  return bytes;
}

}  // namespace

std::optional<unsigned long long> workDoneByGroup(pid_t group) {
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return std::nullopt;
  unsigned long long work = 0;
  while (dirent* entry = ::readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    int directory = ::openat(::dirfd(proc), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) continue;  // ended meanwhile
    pid_t processGroup = 0;
    unsigned long long ticks = 0;
    if (readStat(directory, processGroup, ticks) && processGroup == group) {
      work += ticks + readBytesMoved(directory);
    }
    ::close(directory);
  }
  ::closedir(proc);
  return work;
}

bool holdsSocket(pid_t process) {
  std::string path = "/proc/" + std::to_string(process) + "/fd";
  DIR* fds = ::opendir(path.c_str());
  if (fds == nullptr) return false;
  bool found = false;
  char target[64];
  while (dirent* entry = ::readdir(fds)) {
    ssize_t n = ::readlinkat(::dirfd(fds), entry->d_name, target, sizeof target - 1);
    if (n > 0 && std::string_view(target, static_cast<size_t>(n)).substr(0, 7) == "socket:") {
      found = true;
      break;
    }
  }
  ::closedir(fds);
  return found;
}

IdleLimit::IdleLimit(pid_t group, int idleMilliseconds, int workingMilliseconds,
                     std::function<bool()> awaitsServer)
    : group_(group),
      limit_(idleMilliseconds),
      end_(nowMilliseconds() + workingMilliseconds),
      // A few looks within the limit; the first comes only once the wait
      // has lasted, so a job that ends at once costs no look at all.
      lookEvery_(idleMilliseconds / 10 > 20 ? idleMilliseconds / 10 : 20),
      watching_(group > 0),
      idleSince_(nowMilliseconds()),
      nextLook_(idleSince_ + lookEvery_),
      awaitsServer_(std::move(awaitsServer)) {}

bool IdleLimit::passed() {
  long long now = nowMilliseconds();
  if (now >= end_) return true;
  // The limit is only ever found passed by a look taken now, so a wait
  // that was itself held up (a busy machine) never gives up unseen work.
  if (watching_ && (now >= nextLook_ || now - idleSince_ >= limit_)) {
    nextLook_ = now + lookEvery_;
    std::optional<unsigned long long> work = workDoneByGroup(group_);
    if (!work) {
      watching_ = false;  // the system cannot tell: the limit counts from the start
    } else if (!work_ || *work != *work_) {
      work_ = work;
      idleSince_ = now;  // the first look only starts the count
    } else if (awaitsServer_ && awaitsServer_()) {
      idleSince_ = now;
    }
  }
  return now - idleSince_ >= limit_;
}

}  // namespace senrok
