#include "platform/print_job.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/error.h"
#include "text/sjis.h"
#include "platform/group_work.h"
#include "platform/program_path.h"
#include "platform/stop_signals.h"
#include "text/utf8.h"

extern char** environ;

namespace senrok {
namespace {

// The shell's statuses for a command it could not find or not run.
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;
// How often a wait looks at the stop signals and the programs.
constexpr int kSliceMilliseconds = 20;
constexpr int kNapMilliseconds = 1;
// The first line of the programs' standard error is kept up to this length.
constexpr size_t kErrorTextLimit = 512;

std::string baseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A program as its failure messages name it; a shell command's own text
// may be long, and the message has to fit on one row with what happened.
std::string displayName(const std::vector<std::string>& program) {
  if (program.size() == 3 && program[1] == "-c") return "print command";
  return baseName(program[0]);
}

// One write that takes a SIGPIPE itself, so a command that has stopped
// reading never ends the program even where SIGPIPE is not ignored.
ssize_t writeOnce(int fd, const char* data, size_t size) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  ssize_t n = ::write(fd, data, size);
  int error = errno;
  if (n < 0 && error == EPIPE) {
    timespec none{0, 0};
    sigtimedwait(&pipeSignal, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return n;
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// What a program's wait status says when it did not end well; empty when it
// did.
std::string statusText(const std::string& name, int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return "";
    return name + ": exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) return name + ": " + strsignal(WTERMSIG(status));
  return name + ": did not end";
}

// The first line of `text` that is not blank, with its control characters
// made blanks; empty when there is none.
std::string firstLine(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      return line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    begin = end + 1;
  }
  return "";
}

// A reason in Shift-JIS for the screen; a character without a Shift-JIS
// form, or a byte that is not UTF-8, shows as "?".
Text printableReason(const std::string& utf8) {
  Text out;
  forEachUtf8Character(utf8, [&out](char32_t, std::string_view character) {
    std::optional<Text> sjis = utf8ToSjis(character);
    out += sjis ? *sjis : "?";
  });
  return out;
}

// The words the shell takes as its own when they begin a command: its
// reserved words and its built-in commands, which no program replaces.
bool isShellWord(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      ".",      ":",     "alias",  "bg",      "break",    "case",   "cd",    "chdir", "command", "continue",
      "do",     "done",  "echo",   "elif",    "else",     "esac",   "eval",  "exec",  "exit",    "export",
      "false",  "fc",    "fg",     "fi",      "for",      "getopts", "hash", "if",    "in",      "jobs",
      "kill",   "local", "printf", "pwd",     "read",     "readonly", "return", "set", "shift",  "test",
      "then",   "times", "trap",   "true",    "type",     "ulimit", "umask", "unalias", "unset", "until",
      "wait",   "while"};
  for (std::string_view own : kWords) {
    if (word == own) return true;
  }
  return false;
}

// A command line that is one simple command, a program with its words and
// redirections, is run by a shell that becomes that program: one program
// less to start for every job, and to wait for at its end. The shell still
// reads the words, finds the program and tells what it cannot run as
// before. Any line that may hold more than one command, or that begins
// with anything but a plain program name, is run as it is.
std::string asShellCommand(const std::string& commandLine) {
  for (size_t i = 0; i < commandLine.size(); ++i) {
    char c = commandLine[i];
    // "&" ends a command, but not in a redirection such as 2>&1.
    bool redirection = c == '&' && i > 0 && (commandLine[i - 1] == '>' || commandLine[i - 1] == '<');
    if (std::string_view(";&|\n()`{}#").find(c) != std::string_view::npos && !redirection) return commandLine;
  }
  size_t begin = commandLine.find_first_not_of(" \t");
  if (begin == std::string::npos) return commandLine;
  size_t end = commandLine.find_first_of(" \t<>", begin);
  std::string_view name = std::string_view(commandLine).substr(begin, end == std::string::npos ? end : end - begin);
  if (name.empty() || name[0] == '-') return commandLine;  // a dash would be an option of exec
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                 c == '-' || c == '.' || c == '/' || c == '+';
    if (!plain) return commandLine;
  }
  if (isShellWord(name)) return commandLine;
  return "exec " + commandLine;
}

}  // namespace

PrintCommand shellPrintCommand(const std::string& commandLine) {
  return {{{"/bin/sh", "-c", asShellCommand(commandLine)}}};
}

PrintCommand printCommandFor(const std::string& shellCommand, std::string_view path,
                             const std::optional<std::string>& programDirectory) {
  if (!shellCommand.empty()) return shellPrintCommand(shellCommand);
  std::vector<std::string> searched = searchDirectories(path);
  std::vector<std::string> beside;
  if (programDirectory) beside.push_back(*programDirectory);
  std::string filter = findExecutable("senrok-print", beside)
                           .value_or(findExecutable("senrok-print", searched).value_or("senrok-print"));
  std::string spooler = findExecutable("lp", searched).value_or("lp");
  return {{{filter}, {spooler, "-o", "document-format=application/pdf", "-t", "senrok"}}};
}

PrintJob::PrintJob(PrintCommand command, PrintLimits limits, std::function<void()> beforeWaiting)
    : command_(std::move(command)), limits_(limits), beforeWaiting_(std::move(beforeWaiting)) {}

// Interrupted: what was written, a line not yet ended too, is printed. The
// programs are given a moment to end and are then left to finish on their
// own, so the lines already written can still reach the paper.
PrintJob::~PrintJob() {
  // Storage can run out here as well, as when running out of it ended the
  // cycle: the job then ends with the lines it was given.
  try {
    sendWaiting(false);
  } catch (const std::bad_alloc&) {
  }
  if (!started_) return;
  closeFd(input_);
  try {
    awaitEnd(IdleLimit::fixed(limits_.leftOpenMilliseconds), false);
  } catch (const std::bad_alloc&) {
  }
  for (Child& child : children_) {
    int status;
    if (!child.reaped && ::waitpid(child.pid, &status, WNOHANG) == child.pid) child.reaped = true;
    closeFd(child.ended);
  }
  closeFd(errors_);
}

void PrintJob::write(std::string_view sjis) { appendSjisAsUtf8(waiting_, sjis); }

void PrintJob::endLine() {
  waiting_ += '\n';
  // Whole buffers, not a write and a wake-up of the command for every line.
  if (waiting_.size() >= kSendBytes) sendWaiting(true);
}

void PrintJob::sendWaiting(bool mayWait) {
  if (waiting_.empty()) return;
  if (!failure_) send(waiting_, mayWait);
  waiting_.clear();
}

void PrintJob::fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
}

// The programs are started from the last (the spooler, which leads the
// process group) to the first, so a spooler that cannot be run starts
// nothing. In a process group of their own, Ctrl-C at the terminal does
// not end the job: the program ends it with the lines written so far.
void PrintJob::start() {
  started_ = true;
  const std::vector<std::vector<std::string>>& programs = command_.programs;
  if (programs.empty()) {
    switchedOff_ = true;
    return;
  }
  // pipes[i] feeds program i; pipes[0] is the job's input.
  std::vector<std::array<int, 2>> pipes(programs.size(), {-1, -1});
  int errorPipe[2] = {-1, -1};
  auto closeAll = [&] {
    for (auto& p : pipes) {
      closeFd(p[0]);
      closeFd(p[1]);
    }
    closeFd(errorPipe[0]);
    closeFd(errorPipe[1]);
  };
  for (auto& p : pipes) {
    if (::pipe2(p.data(), O_CLOEXEC) != 0) {
      fail(displayName(programs[0]) + ": " + std::strerror(errno));
      closeAll();
      return;
    }
  }
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
    fail(displayName(programs[0]) + ": " + std::strerror(errno));
    closeAll();
    return;
  }

  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  // What the program ignores or handles is the default again in the job.
  for (int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) {
    sigaddset(&reset, s);
  }
  pid_t group = 0;
  for (size_t i = programs.size(); i-- > 0;) {
    const std::vector<std::string>& program = programs[i];
    bool last = i + 1 == programs.size();
    std::string name = displayName(program);
    if (program[0].find('/') == std::string::npos) {  // never found
      if (last) {
        switchedOff_ = true;
      } else {
        fail(name + ": " + std::strerror(ENOENT));
      }
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[i][0], STDIN_FILENO);
    if (last) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
      posix_spawn_file_actions_adddup2(&actions, pipes[i + 1][1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &reset);
    posix_spawnattr_setpgroup(&attributes, group);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    for (const std::string& word : program) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
      bool cannotRun = rc == ENOENT || rc == EACCES || rc == ENOEXEC || rc == ENOTDIR;
      if (last && cannotRun) {
        switchedOff_ = true;
      } else {
        fail(name + ": " + std::strerror(rc));
      }
      break;
    }
    if (group == 0) group = pid;
    children_.push_back({pid, name, static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))});
    if (children_.back().ended >= 0) ::fcntl(children_.back().ended, F_SETFD, FD_CLOEXEC);
  }
  int input = pipes[0][1];
  pipes[0][1] = -1;
  errors_ = errorPipe[0];
  errorPipe[0] = -1;
  closeAll();
  if (failure_ || switchedOff_) {
    ::close(input);
    endGroup();
    return;
  }
  input_ = input;
  // Room for a whole cycle's text while the command is still starting, so
  // the output does not wait for it; where the system allows less, the
  // pipe keeps the room it has.
  ::fcntl(input_, F_SETPIPE_SZ, kPipeBytes);
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
  ::fcntl(errors_, F_SETFL, ::fcntl(errors_, F_GETFL) | O_NONBLOCK);
}

void PrintJob::send(const std::string& utf8, bool mayWait) {
  if (!started_) start();
  for (size_t done = 0; input_ >= 0 && done < utf8.size();) {
    ssize_t n = writeOnce(input_, utf8.data() + done, utf8.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      if (mayWait) throwIfStopped();
    } else if (n < 0 && errno == EAGAIN) {
      if (!mayWait) return;
      if (!awaitRoom()) {
        fail(children_.back().name + ": stopped taking lines");
        closeFd(input_);
        endGroup();
      }
    } else {
      stoppedReading_ = true;
      closeFd(input_);
    }
  }
}

// Waits until the input has room again, reading the programs' standard
// error meanwhile (a program blocked on writing it would never read); false
// when the programs took no byte and did nothing else for the stall limit.
bool PrintJob::awaitRoom() {
  if (beforeWaiting_) beforeWaiting_();
  IdleLimit limit = workingLimit(limits_.stallMilliseconds);
  while (true) {
    throwIfStopped();
    pollfd fds[2] = {{input_, POLLOUT, 0}, {errors_, POLLIN, 0}};
    int n = ::poll(fds, errors_ >= 0 ? 2 : 1, kSliceMilliseconds);
    if (n > 0 && fds[1].revents != 0) readErrors();
    if (n > 0 && fds[0].revents != 0) return true;  // room, or a reader gone
    if (limit.passed()) return false;
  }
}

// Keeps the first line the programs write on their standard error and
// drops the rest; the pipe is closed once every writer has gone.
void PrintJob::readErrors() {
  char buffer[4096];
  while (errors_ >= 0) {
    ssize_t n = ::read(errors_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;  // nothing more for now
    if (n == 0) {
      closeFd(errors_);
      return;
    }
    size_t lineEnd = errorText_.find('\n');
    if (lineEnd == std::string::npos && errorText_.size() < kErrorTextLimit) {
      errorText_.append(buffer, static_cast<size_t>(n));
    }
  }
}

// Waits until every program has ended; false when one of them is stopped
// or the limit passed. With `stopSignalsEnd` a stop signal ends the wait
// with Interrupted. Nothing is reaped, so the group leader's id stays the
// group's while it may still be signalled.
bool PrintJob::awaitEnd(IdleLimit limit, bool stopSignalsEnd) {
  while (true) {
    bool running = false;
    for (Child& child : children_) {
      if (child.reaped) continue;
      siginfo_t info{};
      if (::waitid(P_PID, child.pid, &info, WEXITED | WSTOPPED | WNOHANG | WNOWAIT) != 0) continue;
      if (info.si_pid == 0) {
        running = true;
      } else if (info.si_code == CLD_STOPPED || info.si_code == CLD_TRAPPED) {
        fail(child.name + ": " + strsignal(info.si_status));
        return false;
      }
    }
    if (!running) return true;
    if (limit.passed()) return false;
    // A program's end wakes the wait through its descriptor; where the
    // system gives none, a short nap stands between its end and the wait
    // seeing it. A stop is seen at the end of a slice.
    std::vector<pollfd> fds;
    bool napping = false;
    if (errors_ >= 0) fds.push_back({errors_, POLLIN, 0});
    for (const Child& child : children_) {
      if (child.reaped) continue;
      if (child.ended >= 0) {
        fds.push_back({child.ended, POLLIN, 0});
      } else {
        napping = true;
      }
    }
    int n = ::poll(fds.data(), fds.size(), napping ? kNapMilliseconds : kSliceMilliseconds);
    if (n > 0 && errors_ >= 0 && fds[0].revents != 0) readErrors();
    if (stopSignalsEnd) throwIfStopped();
  }
}

// Ends every program of the job: a job reported as failed must not print
// later behind the user's back, and a stopped one would never end.
void PrintJob::endGroup() {
  if (children_.empty() || children_.front().reaped) return;
  ::kill(-group(), SIGTERM);
  ::kill(-group(), SIGCONT);
  if (!awaitEnd(IdleLimit::fixed(1000), false)) ::kill(-group(), SIGKILL);
}

void PrintJob::reapAll() {
  for (Child& child : children_) {
    while (!child.reaped) {
      if (::waitpid(child.pid, &child.status, 0) == child.pid || errno != EINTR) child.reaped = true;
    }
    closeFd(child.ended);
  }
}

// A spooler connected to its server may be waiting for it to answer (a
// scheduler writing its state to disk answers late), with the programs
// before it held up behind it: that is not a job that hangs.
IdleLimit PrintJob::workingLimit(int idleMilliseconds) const {
  pid_t spooler = group();
  return IdleLimit(spooler, idleMilliseconds, limits_.workingMilliseconds,
                   [spooler] { return holdsSocket(spooler); });
}

// The first program, in the order the text flows, that has not ended.
std::string PrintJob::stillRunning() const {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    siginfo_t info{};
    if (::waitid(P_PID, child->pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0) {
      return child->name;
    }
  }
  return children_.back().name;
}

std::string PrintJob::failureText() const {
  std::string said = firstLine(errorText_);
  if (!said.empty()) return said;
  if (failure_) return *failure_;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    std::string text = statusText(child->name, child->status);
    if (!text.empty()) return text;
  }
  return children_.back().name + ": stopped reading before the end of the job";
}

void PrintJob::close() {
  sendWaiting(true);
  if (!started_) return;
  closeFd(input_);
  if (!failure_ && beforeWaiting_) beforeWaiting_();
  // Interrupted here, the job is left open: the destructor ends it.
  // A filter may still be drawing the pages, or the spooler waiting for
  // its server to take them: only a job that has stopped working is given
  // up.
  if (!failure_ && !awaitEnd(workingLimit(limits_.endMilliseconds), true)) {
    fail(stillRunning() + ": did not end");
    endGroup();
  }
  reapAll();
  readErrors();
  closeFd(errors_);
  started_ = false;
  if (switchedOff_) return;
  int spooler = children_.empty() ? 0 : children_.front().status;
  if (WIFEXITED(spooler) && (WEXITSTATUS(spooler) == kCannotExecute || WEXITSTATUS(spooler) == kNotFound)) {
    return;
  }
  bool endedWell = !failure_ && !stoppedReading_;
  for (const Child& child : children_) endedWell = endedWell && child.status == 0;
  if (!endedWell) throw PrintFailed(printableReason(failureText()));
}

}  // namespace senrok
