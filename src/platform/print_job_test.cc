#include "platform/print_job.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "text/sjis.h"
#include "platform/program_path.h"
#include "support/file_bytes.h"

namespace senrok {
namespace {

// Short limits, so a command that hangs costs the test a fraction of a
// second, and one that spins three seconds.
constexpr PrintLimits kShortLimits{300, 300, 300, 3000};
// Calls of writeLines whose lines are more than the pipe to a job holds.
constexpr int kFillingLines = 2 * PrintJob::kPipeBytes / 23;

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/senrok-print-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    printed_ = dir_ + "/printed";
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string printed() const { return fileBytes(printed_); }
  bool printedExists() const {
    struct stat st;
    return ::stat(printed_.c_str(), &st) == 0;
  }
  static void writeLines(PrintJob& job) {
    job.write(sj("東京－大阪間"));
    job.endLine();
    job.write("\x86\xA2");
    job.endLine();
  }

  std::string dir_, printed_;
};

TEST_F(PrintJobTest, OneJobOfUtf8LinesWithLineFeeds) {
  PrintJob job(shellPrintCommand("cat > '" + printed_ + "'; echo request id is 1"));
  writeLines(job);
  // Each write is converted alone: a byte that would begin a two-byte
  // character takes nothing from the write after it.
  job.write(sj("東京") + '\x81');
  job.write(sj("経由"));
  job.endLine();
  job.close();
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n東京\uFFFD経由\n");
}

TEST_F(PrintJobTest, ACycleThatWritesNothingStartsNoJob) {
  PrintJob job(shellPrintCommand("touch '" + printed_ + "'"));
  job.close();
  EXPECT_FALSE(printedExists());
}

TEST_F(PrintJobTest, TheTextGoesThroughEveryProgramInTurn) {
  PrintJob job({{{"/usr/bin/tr", "a-z", "A-Z"}, {"/bin/sh", "-c", "cat > '" + printed_ + "'"}}});
  job.write("lp");
  job.endLine();
  job.close();
  EXPECT_EQ(printed(), "LP\n");
}

// The reason a failed job gives, and that it gives it in time.
std::string failureOf(PrintJob& job) {
  try {
    job.close();
  } catch (const PrintFailed& e) {
    EXPECT_EQ(e.number(), kDeviceIoError);
    return e.reason();
  }
  ADD_FAILURE() << "the job did not fail";
  return "";
}

TEST_F(PrintJobTest, AFailedJobSaysWhyInOneLine) {
  std::string pidFile = dir_ + "/pid";
  struct Case {
    std::string command;
    int lines;  // kFillingLines fill the pipe
    std::string reason;
  };
  const Case cases[] = {
      {"cat >/dev/null; printf '\\n  lp: Error - No default destination.\\nmore\\n' >&2; exit 1", 1,
       "lp: Error - No default destination."},
      {"cat >/dev/null; printf 'bad\\033[2Jname\\n' >&2; exit 1", 1, "bad [2Jname"},
      {"cat >/dev/null; exit 3", 1, "print command: exit status 3"},
      {"cat >/dev/null; kill -KILL $$", 1, "print command: Killed"},
      {"echo $$ >" + pidFile + "; exec sleep 600", kFillingLines, "print command: stopped taking lines"},
      {"echo $$ >" + pidFile + "; cat >/dev/null; exec sleep 600", kFillingLines, "print command: did not end"},
      {"echo $$ >" + pidFile + "; cat >/dev/null; while :; do :; done", 1, "print command: did not end"},
      {"echo $$ >" + pidFile + "; while :; do :; done", kFillingLines, "print command: stopped taking lines"},
      {"echo $$ >" + pidFile + "; cat >/dev/null; kill -STOP $$", 1, "print command: Stopped (signal)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ::unlink(pidFile.c_str());
    auto begin = std::chrono::steady_clock::now();
    PrintJob job(shellPrintCommand(c.command), kShortLimits);
    for (int i = 0; i < c.lines; ++i) writeLines(job);
    std::string reason = failureOf(job);
    EXPECT_EQ(reason, c.reason);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    // A job given up is ended, its whole process group with it.
    std::string pid = fileBytes(pidFile);
    if (!pid.empty()) {
      EXPECT_NE(::kill(std::atoi(pid.c_str()), 0), 0);
    }
  }
}

TEST_F(PrintJobTest, ACommandAtWorkIsWaitedForBeyondTheLimits) {
  // A second of work, three times the limits, in children of the shell as
  // a filter drawing pages in a pipeline would be: before it reads, while
  // the pipe is full, and after its last line.
  const std::string busy =
      "end=$(($(date +%s%N) / 1000000 + 1000)); while [ $(($(date +%s%N) / 1000000)) -lt $end ]; do :; done";
  const std::string commands[] = {
      busy + "; cat > '" + printed_ + "'",
      "cat > '" + printed_ + ".part'; " + busy + "; mv '" + printed_ + ".part' '" + printed_ + "'",
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    PrintJob job(shellPrintCommand(command), kShortLimits);
    for (int i = 0; i < kFillingLines; ++i) writeLines(job);
    EXPECT_NO_THROW(job.close());
    EXPECT_EQ(printed().size(), static_cast<size_t>(kFillingLines) * 23);
  }
}

TEST_F(PrintJobTest, ASpoolerWaitingForItsServerIsWaitedFor) {
  // The spooler holds its connection and takes nothing for a second, three
  // times the limits, with the pipe full behind it; it then hears nothing
  // for another second once it has all the text: its server is still at
  // the job. Without a connection, the same is a command that hangs.
  const char* spooler =
      "use Socket; socketpair(my $s, my $t, AF_UNIX, SOCK_STREAM, 0) or die; select(undef, undef, undef, 1);"
      "local $/; my $text = <STDIN>; select(undef, undef, undef, 1); open(my $f, '>', $ARGV[0]) or die;"
      "print $f $text";
  PrintJob job({{{"/bin/cat"}, {"/usr/bin/perl", "-e", spooler, printed_}}}, kShortLimits);
  for (int i = 0; i < kFillingLines; ++i) writeLines(job);
  EXPECT_NO_THROW(job.close());
  EXPECT_EQ(printed().size(), static_cast<size_t>(kFillingLines) * 23);
}

TEST_F(PrintJobTest, ASimpleCommandIsRunInPlaceOfTheShell) {
  // The program the shell runs finds this test as its parent: no shell
  // stood between them.
  std::string script = dir_ + "/print";
  std::FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fprintf(file, "#!/bin/sh\ncat >/dev/null\necho $PPID >'%s'\n", printed_.c_str());
  std::fclose(file);
  ::chmod(script.c_str(), 0755);
  PrintJob job(shellPrintCommand(script));
  writeLines(job);
  job.close();
  EXPECT_EQ(printed(), std::to_string(::getpid()) + "\n");
}

TEST(PrintCommandTest, OnlyASingleCommandOfAPlainProgramNameTakesThePlaceOfTheShell) {
  struct Case {
    std::string line;
    bool inPlace;
  };
  const Case cases[] = {
      {"lpr", true},
      {"  lpr -P 'office 2' -T \"$USER\" >/dev/null 2>&1", true},
      {"/usr/bin/lp -d x<y", true},
      {"my-print_2.sh", true},
      {"cat >/dev/null; sleep 1", false},  // more than one command
      {"cat && lpr", false},
      {"cat | lpr", false},
      {"cat &", false},
      {"cat >&2 & lpr", false},
      {"cat\nlpr", false},
      {"(cat)", false},
      {"{ cat; }", false},
      {"lpr $(whoami)", false},
      {"lpr `whoami`", false},
      {"lpr # a comment", false},
      {"exit 3", false},  // the shell's own commands
      {"echo $$ >pid", false},
      {"read x", false},
      {"if", false},
      {"while", false},
      {". ./print", false},
      {"exec cat", false},
      {"FORMAT=a4 lpr", false},  // an assignment
      {"'my lpr'", false},       // a quoted name
      {"-lpr", false},
      {"$PRINTER", false},
      {">out cat", false},
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> shell = shellPrintCommand(c.line).programs.at(0);
    ASSERT_EQ(shell.size(), 3u);
    EXPECT_EQ(shell[0], "/bin/sh");
    EXPECT_EQ(shell[2], c.inPlace ? "exec " + c.line : c.line);
  }
}

TEST_F(PrintJobTest, WhatTheScreenShowsIsDrawnBeforeTheJobWaits) {
  // The command reads nothing until the screen has been drawn, so the
  // lines fill the pipe and the job waits for room; then it waits for the
  // command's end.
  std::string drawn = dir_ + "/drawn", ended = dir_ + "/ended";
  int calls = 0;
  bool endedAtACall = false;
  PrintJob job(shellPrintCommand("while [ ! -e '" + drawn + "' ]; do sleep 0.01; done; cat >/dev/null; sleep 0.2; touch '" +
                                 ended + "'"),
               {}, [&] {
                 ++calls;
                 endedAtACall = endedAtACall || ::access(ended.c_str(), F_OK) == 0;
                 std::fclose(std::fopen(drawn.c_str(), "w"));
               });
  for (int i = 0; i < kFillingLines; ++i) writeLines(job);
  EXPECT_GE(calls, 1) << "not before the wait for room";
  int whileWriting = calls;
  job.close();
  EXPECT_EQ(calls, whileWriting + 1) << "not once before the wait for the end";
  EXPECT_FALSE(endedAtACall);
}

TEST_F(PrintJobTest, TheTextOfACycleDoesNotWaitForTheCommandToStart) {
  PrintJob job(shellPrintCommand("sleep 1; cat > '" + printed_ + "'"));
  auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < kFillingLines / 4; ++i) writeLines(job);  // half the pipe
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
  job.close();
  EXPECT_EQ(printed().size(), static_cast<size_t>(kFillingLines / 4) * 23);
}

TEST_F(PrintJobTest, ACommandThatStopsReadingEarlyFailsEvenWhenItEndsWell) {
  // head has gone when the second line comes: that write meets a closed
  // pipe, whose SIGPIPE would end this test program were it not taken.
  // Lines go out in buffers: each batch here is more than one.
  auto writeBuffer = [](PrintJob& job) {
    for (size_t sent = 0; sent <= PrintJob::kSendBytes; sent += 16) writeLines(job);  // 23 bytes a time
  };
  std::string ready = dir_ + "/ready";
  PrintJob job(shellPrintCommand("head -c 1 >/dev/null; touch '" + ready + "'"));
  writeBuffer(job);
  struct stat st;
  for (int i = 0; i < 500 && ::stat(ready.c_str(), &st) != 0; ++i) ::usleep(10000);
  ::usleep(50000);  // from the file's touch to the shell's end
  writeBuffer(job);
  EXPECT_NE(failureOf(job).find("stopped reading"), std::string::npos);
}

TEST_F(PrintJobTest, ASpoolerThatCannotStartDropsTheLines) {
  const PrintCommand commands[] = {
      shellPrintCommand("senrok-no-such-print-command"),    // the shell's 127
      shellPrintCommand("'" + dir_ + "'"),                  // the shell's 126
      {{{"/bin/sh", "-c", "touch '" + printed_ + "'"}, {"lp-not-found"}}},
      {{{"/bin/cat"}, {dir_}}},  // a directory cannot be run
  };
  for (const PrintCommand& command : commands) {
    SCOPED_TRACE(command.programs.back()[0]);
    PrintJob job(command);
    for (int i = 0; i < kFillingLines; ++i) writeLines(job);
    EXPECT_NO_THROW(job.close());
  }
  EXPECT_FALSE(printedExists()) << "the filter ran without a spooler";
}

TEST_F(PrintJobTest, AFilterThatCannotStartIsAFailedJob) {
  PrintJob job({{{"senrok-print"}, {"/bin/sh", "-c", "cat >/dev/null"}}});
  writeLines(job);
  EXPECT_EQ(failureOf(job), std::string("senrok-print: ") + std::strerror(ENOENT));
}

TEST_F(PrintJobTest, TheProgramThatDoesNotEndIsNamed) {
  PrintJob job({{{"/bin/cat"}, {"/bin/sh", "-c", "cat >/dev/null; exec sleep 600"}}}, kShortLimits);
  writeLines(job);
  EXPECT_EQ(failureOf(job), "print command: did not end");
}

TEST_F(PrintJobTest, AFilterThatFailsIsTheReason) {
  PrintJob job({{{"/bin/sh", "-c", "cat >/dev/null; echo 'senrok-print: no font' >&2; exit 1"},
                 {"/bin/sh", "-c", "cat >/dev/null; echo 'lp: Error - stdin is empty' >&2; exit 1"}}});
  writeLines(job);
  EXPECT_EQ(failureOf(job), "senrok-print: no font");
}

// The reason of a job that fails at its close, or "" when it does not.
std::string reasonOf(PrintJob& job) {
  try {
    job.close();
  } catch (const PrintFailed& e) {
    return e.reason();
  }
  return "";
}

TEST_F(PrintJobTest, NoFileDescriptorsLeftIsAFailedJobNotASwitchedOffPrinter) {
  {
    // The same steps beforehand, so that nothing they run on (the
    // sanitizers' type checks, which test memory through a pipe) first needs
    // a file descriptor when none is left.
    PrintJob job(shellPrintCommand("cat >/dev/null; exit 1"));
    writeLines(job);
    ASSERT_EQ(reasonOf(job), "print command: exit status 1");
  }
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> taken;
  for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
  std::string reason;
  {
    PrintJob job(shellPrintCommand("cat >/dev/null"));
    writeLines(job);
    reason = reasonOf(job);
  }
  for (int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(reason, std::string("print command: ") + std::strerror(EMFILE));
}

TEST_F(PrintJobTest, AJobLeftOpenIsStillPrinted) {
  {
    PrintJob job(shellPrintCommand("cat > '" + printed_ + "'"));
    writeLines(job);
  }
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n");
}

TEST_F(PrintJobTest, ALineNotYetEndedIsPrintedWhenTheJobIsLeftOpen) {
  {
    PrintJob job(shellPrintCommand("cat > '" + printed_ + "'"));
    writeLines(job);
    job.write(sj("距離は"));
  }
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n距離は");
}

TEST(PrintCommandTest, SenrokPrinterIsAShellCommandElseThePdfFilterIntoLp) {
  const std::optional<std::string> here = executableDirectory("", "");
  EXPECT_EQ(printCommandFor("lpr -P office", "/usr/bin", here).programs,
            shellPrintCommand("lpr -P office").programs);
  std::vector<std::vector<std::string>> programs = printCommandFor("", "/usr/bin:/bin", here).programs;
  ASSERT_EQ(programs.size(), 2u);
  // The filter is senrok-print, beside this program when built there.
  std::string beside = here.value_or("") + "/senrok-print";
  if (::access(beside.c_str(), X_OK) == 0) {
    EXPECT_EQ(programs[0][0], beside);
  } else {
    EXPECT_EQ(programs[0][0].substr(programs[0][0].rfind('/') + 1), "senrok-print");
  }
  EXPECT_EQ(programs[1][0], ::access("/usr/bin/lp", X_OK) == 0 ? "/usr/bin/lp" : "lp");
  EXPECT_NE(std::find(programs[1].begin(), programs[1].end(), "document-format=application/pdf"),
            programs[1].end());
  EXPECT_EQ(printCommandFor("", "", here).programs[1][0], "lp") << "found without a PATH";
}

}  // namespace
}  // namespace senrok
