#include "platform/processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace senrok {
namespace {

// What the program ignores or handles is the default again in the command.
constexpr int kResetSignals[] = {SIGPIPE, SIGXFSZ, SIGINT,  SIGTERM, SIGHUP,
                                 SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD};

}  // namespace

// fork, not posix_spawn: its vfork holds the program until the command's
// exec is done, which takes milliseconds on some systems; after fork the
// program goes on at once. The child only makes async-signal-safe calls.
Started SystemProcesses::start(const std::vector<std::string>& argv, int input, int errors) {
  if (::access(argv[0].c_str(), X_OK) != 0) return {0, errno};
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  const std::string cannotRun = argv[0] + ": cannot be run\n";
  // No handler of the program may run in the child before its reset.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  pid_t pid = ::fork();
  if (pid == 0) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int s : kResetSignals) sigaction(s, &byDefault, nullptr);
    ::setsid();
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(input, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(words[0], words.data(), environ);
    (void)!::write(STDERR_FILENO, cannotRun.data(), cannotRun.size());
    ::_exit(127);
  }
  int error = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (pid < 0) return {0, error};
  return {pid, 0};
}

std::optional<int> SystemProcesses::ended(pid_t pid) {
  int status = 0;
  pid_t rc;
  do {
    rc = ::waitpid(pid, &status, WNOHANG);
  } while (rc < 0 && errno == EINTR);
  if (rc == 0) return std::nullopt;
  // Reaped by someone else (rc < 0): gone all the same, with nothing known.
  return rc == pid ? status : 0;
}

}  // namespace senrok
