/*
 * Records each start as a run instead of launching anything. The test ends a run by its index from
 * 0, and its status can then be collected once by pid, which is the index plus 1.
 */
#include "support/fake_processes.h"

#include <unistd.h>

#include <utility>

namespace senrok {

FakeProcesses::~FakeProcesses() {
  for (Run& run : runs_) {
    if (run.errors >= 0) ::close(run.errors);
  }
}

Started FakeProcesses::start(const std::vector<std::string>& argv, int input, int errors) {
  // A refusal serves one start and leaves no run behind.
  if (refusal_ != 0) return {0, std::exchange(refusal_, 0)};
  Run run;
  run.argv = argv;
  char buffer[4096];
  for (ssize_t n; (n = ::read(input, buffer, sizeof buffer)) > 0;) run.input.append(buffer, n);
  // A duplicate stays usable for end() after the caller closes its own descriptor.
  run.errors = ::dup(errors);
  runs_.push_back(std::move(run));
  return {static_cast<pid_t>(runs_.size()), 0};  // the run's number from 1
}

void FakeProcesses::end(size_t index, int status, std::string_view errorText) {
  Run& run = runs_.at(index);
  if (!errorText.empty()) (void)!::write(run.errors, errorText.data(), errorText.size());
  run.status = status;
}

std::optional<int> FakeProcesses::ended(pid_t pid) {
  Run& run = runs_.at(static_cast<size_t>(pid) - 1);
  if (!run.status || run.reaped) return std::nullopt;
  run.reaped = true;
  return run.status;
}

}  // namespace senrok
