#include "platform/print_job.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/error.h"
#include "common/sjis.h"
#include "platform/write_all.h"

extern char** environ;

namespace senrok {
namespace {

// The shell's statuses for a command it could not find or not run.
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// Writes all of `data`; false when the command has stopped reading. A
// SIGPIPE the write raises is taken here and never reaches the program.
bool sendAll(int fd, const std::string& data) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool ok = writeAll(fd, data.data(), data.size()) == 0;
  if (!ok) {
    timespec none{0, 0};
    sigtimedwait(&pipeSignal, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

}  // namespace

PrintJob::PrintJob(std::string command) : command_(std::move(command)) {}

// Interrupted: what was written, a line not yet ended too, is printed.
PrintJob::~PrintJob() {
  appendSjisAsUtf8(waiting_, line_);
  sendWaiting();
  if (started_) finish();
}

void PrintJob::write(const Text& text) { line_ += text; }

void PrintJob::endLine() {
  appendSjisAsUtf8(waiting_, line_);
  waiting_ += '\n';
  line_.clear();
  // Whole buffers, not a write and a wake-up of the command for every line.
  if (waiting_.size() >= kSendBytes) sendWaiting();
}

void PrintJob::sendWaiting() {
  if (waiting_.empty()) return;
  send(waiting_);
  waiting_.clear();
}

void PrintJob::start() {
  started_ = true;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  // What the command prints (lp prints a request id) stays off the screen.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&reset, s);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &reset);
  // In a process group of its own, Ctrl-C at the terminal does not kill the
  // job: the program ends it with the lines written so far.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  char shell[] = "/bin/sh";
  char dashC[] = "-c";
  char* argv[] = {shell, dashC, command_.data(), nullptr};
  pid_t pid;
  int rc = posix_spawn(&pid, shell, &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(fds[0]);
  if (rc != 0) {
    ::close(fds[1]);
    return;
  }
  child_ = pid;
  pipe_ = fds[1];
}

void PrintJob::send(const std::string& utf8) {
  if (!started_) start();
  if (pipe_ < 0) return;  // no printer: the lines are dropped
  if (!sendAll(pipe_, utf8)) {
    stoppedReading_ = true;
    ::close(pipe_);
    pipe_ = -1;
  }
}

int PrintJob::finish() {
  started_ = false;
  if (pipe_ >= 0) {
    ::close(pipe_);
    pipe_ = -1;
  }
  if (child_ < 0) return -1;
  int status = 0;
  while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
  return status;
}

void PrintJob::close() {
  appendSjisAsUtf8(waiting_, line_);
  line_.clear();
  sendWaiting();
  if (!started_) return;
  int status = finish();
  if (status == -1) return;
  if (WIFEXITED(status)) {
    int code = WEXITSTATUS(status);
    if (code == kCannotExecute || code == kNotFound) return;
    // A command that ends well after it stopped reading, as head does,
    // still lost the rest of the job.
    if (code == 0 && !stoppedReading_) return;
  }
  throw SenrokError(kDeviceIoError);
}

}  // namespace senrok
