#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

namespace senrok {

// What the processes of a process group have done so far: their processor
// time in clock ticks and the bytes they have read and written, summed
// over the group (the times of children they have waited for included).
// Two readings that differ mean the group is at work; a group that sleeps
// on a pipe, a terminal or a timer reads the same. nullopt where the
// system cannot tell.
std::optional<unsigned long long> workDoneByGroup(pid_t group);

// Whether a process has a socket open: a spooler that has given its
// server the job and waits for the answer does nothing itself.
bool holdsSocket(pid_t process);

// The time a job's programs are given, counted from the last moment they
// were seen at work: a filter still drawing pages, or a spooler still
// sending them, is waited for, and a program that hangs is given up once
// it has done nothing for `idleMilliseconds` (from a first look at it a
// tenth of that in). Work never holds the wait past `workingMilliseconds`
// from the start. `awaitsServer`, asked at a look that finds no work,
// tells a group that waits on a server, which works out of its sight, as
// at work. A group of 0 is never looked at: the idle time counts from the
// start.
class IdleLimit {
 public:
  IdleLimit(pid_t group, int idleMilliseconds, int workingMilliseconds,
            std::function<bool()> awaitsServer = {});
  // A limit that looks at nothing: it passes `milliseconds` from now.
  static IdleLimit fixed(int milliseconds) { return IdleLimit(0, milliseconds, milliseconds); }
  // Looks at the group now and then; true once the limit has passed.
  bool passed();

 private:
  pid_t group_;
  int limit_;
  long long end_;
  int lookEvery_;
  bool watching_;
  long long idleSince_;
  long long nextLook_;
  std::optional<unsigned long long> work_;
  std::function<bool()> awaitsServer_;
};

}  // namespace senrok
