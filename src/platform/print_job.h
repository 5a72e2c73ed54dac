// The printer: the lines of one menu cycle are one print job, written in
// UTF-8 with LF line ends to a print command. By default the command is
// senrok-print, which renders the text as a PDF, feeding the spooler's lp;
// $SENROK_PRINTER names a shell command that takes the text instead.
//
// A job never holds the program: writes do not block, a command that takes
// no lines or does not end is given up after a time limit, and a stop
// signal ends every wait at once with Interrupted. A job given up is ended
// with its whole process group, so it never prints later and a stopped one
// does not linger; a job left open by an interruption is left to finish on
// its own, so the lines written so far still reach the paper.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/destinations.h"
#include "platform/group_work.h"

namespace senrok {

// The programs a job runs through, each reading what the one before it
// writes: the job's text goes to the first; what the last one writes on its
// standard output (lp's request id) is dropped; what any of them writes on
// its standard error tells why a job failed. Each is an argv whose first
// word is a path; a bare name is a program that was not found.
struct PrintCommand {
  std::vector<std::vector<std::string>> programs;
};

// A command line run by /bin/sh; one that is a single simple command runs
// as that program in place of the shell.
PrintCommand shellPrintCommand(const std::string& commandLine);

// The printer's programs: `shellCommand` (SENROK_PRINTER) when not empty;
// else senrok-print (in `programDirectory`, the running executable's, else
// in `path`, a PATH value) into "lp -o document-format=application/pdf"
// from `path`.
PrintCommand printCommandFor(const std::string& shellCommand, std::string_view path,
                             const std::optional<std::string>& programDirectory);

// A job's programs are given up once they have done nothing (taken no
// byte, used no processor time, read or written nothing) for so long.
struct PrintLimits {
  // Once the pipe to the command is full: it has stopped taking lines.
  int stallMilliseconds = 5000;
  // After the end of the job's text: it did not end.
  int endMilliseconds = 5000;
  // What a job left open (the program interrupted) is given to end before
  // the program goes on without it.
  int leftOpenMilliseconds = 300;
  // The longest either wait lasts while the programs work: a hundred
  // pages are drawn within seconds, a command that spins never ends.
  int workingMilliseconds = 60000;
};

class PrintJob : public OpenDestination {
 public:
  // The command starts when the first lines are sent, so a cycle that
  // writes nothing prints no empty page. Lines are sent in buffers of
  // kSendBytes, and whatever is left when the job ends or is interrupted.
  // `beforeWaiting` is called before the job waits for its programs, so
  // that what the screen shows meanwhile is all drawn.
  explicit PrintJob(PrintCommand command, PrintLimits limits = {}, std::function<void()> beforeWaiting = {});
  ~PrintJob() override;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Never fail: a job that went wrong drops the rest of its lines and says
  // so at the close. Throw Interrupted when a stop signal ends a wait.
  void write(std::string_view sjis) override;
  void endLine() override;
  // Ends the job and waits for its programs. When the last one (the
  // spooler) cannot be found or run, or the shell ends with 126 or 127,
  // the lines were dropped, as with a printer switched off. Any other
  // failure throws PrintFailed with the first line the programs wrote on
  // their standard error, or else a line that says what happened: a
  // program that could not be started, ended badly, stopped reading before
  // the end, took no lines, did not end in time, or was stopped.
  void close() override;

  static constexpr size_t kSendBytes = 16 * 1024;
  // The room asked for in the pipe to the command: the whole text of most
  // cycles, so that their output never waits for the command to start.
  static constexpr int kPipeBytes = 1024 * 1024;

 private:
  struct Child {
    pid_t pid;
    std::string name;  // as the failure messages call it
    int ended;  // readable once the program has ended; -1 if none
    bool reaped = false;
    int status = 0;
  };

  void start();
  // The spooler's process group, which every program of the job is in.
  pid_t group() const { return children_.empty() ? 0 : children_.front().pid; }
  void sendWaiting(bool mayWait);
  void send(const std::string& utf8, bool mayWait);
  bool awaitRoom();
  void readErrors();
  bool awaitEnd(IdleLimit limit, bool stopSignalsEnd);
  void endGroup();
  void reapAll();
  void fail(std::string reason);
  std::string stillRunning() const;
  IdleLimit workingLimit(int idleMilliseconds) const;
  std::string failureText() const;

  PrintCommand command_;
  PrintLimits limits_;
  std::function<void()> beforeWaiting_;
  std::string waiting_;  // the lines in UTF-8 not yet sent, the open one last
  bool started_ = false;
  bool switchedOff_ = false;     // the spooler cannot be run: lines dropped
  bool stoppedReading_ = false;  // a write found the input closed
  std::optional<std::string> failure_;  // the first thing that went wrong
  // From the spooler to the first program; the spooler leads the group.
  std::vector<Child> children_;
  int input_ = -1;
  int errors_ = -1;
  std::string errorText_;  // the start of the programs' standard error
};

}  // namespace senrok
