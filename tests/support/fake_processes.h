// A process layer for tests: each start is recorded with the text its
// standard input holds, and ends only when the test says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/processes.h"

namespace senrok {

class FakeProcesses : public Processes {
 public:
  struct Run {
    std::vector<std::string> argv;
    std::string input;          // read from where the descriptor stood
    int errors = -1;            // a copy of its standard error's descriptor
    std::optional<int> status;  // set by end()
    bool reaped = false;
  };
  FakeProcesses() = default;
  ~FakeProcesses() override;
  FakeProcesses(const FakeProcesses&) = delete;
  FakeProcesses& operator=(const FakeProcesses&) = delete;

  // The next start fails with `error`.
  void refuseNext(int error) { refusal_ = error; }
  // Run `index` ends with the wait status `status`, having written
  // `errorText` on its standard error.
  void end(size_t index, int status, std::string_view errorText = "");

  Started start(const std::vector<std::string>& argv, int input, int errors) override;
  std::optional<int> ended(pid_t pid) override;

  const std::vector<Run>& runs() const { return runs_; }

 private:
  std::vector<Run> runs_;
  int refusal_ = 0;
};

// Wait statuses as the system makes them.
inline int exitedWith(int code) { return code << 8; }
inline int killedBy(int signal) { return signal; }

}  // namespace senrok
