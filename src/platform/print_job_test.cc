/*
 * Follows lines from a PrintJob through the Printer to the command that gets them, and the news of
 * that command's end back again. In the PrintJobTest cases FakeProcesses takes the place of the
 * process layer: it keeps the arguments and input of what is started, and a run ends when the test
 * calls end() with its index and a wait status. The processes are declared first, then the
 * printer, then the job, since the later ones hold references to the earlier. The last test starts
 * real commands through SystemProcesses.
 */
#include "platform/print_job.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/printer.h"
#include "services/printer_status.h"
#include "support/fake_processes.h"
#include "support/file_bytes.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Run through /bin/sh with rendersPages false, so it gets no heading options and its exit status 3
// has no special meaning. Its own failure messages begin with "print command".
const PrintProgram kCommand = shellPrintProgram("lpr -P office");

// Leaves two ended lines in the job. In UTF-8 they take 19 and 4 bytes with their line feeds, the
// second being the Shift-JIS code that comes out as "〓".
void writeLines(PrintJob& job) {
  job.write(sj("東京－大阪間"));
  job.endLine();
  job.write("\x86\xA2");
  job.endLine();
}

TEST(PrintJobTest, TheCycleIsSpooledAndHandedOverAtTheCloseInUtf8WithLineFeeds) {
  FakeProcesses processes;
  Printer printer(kCommand, processes);
  PrintJob job(printer);
  writeLines(job);
  job.write(sj("東京"));
  job.write("-");
  job.endLine();
  // endLine() only gathers text, or moves it to the spool file; the printer first hears of the job
  // in handOver().
  EXPECT_TRUE(processes.runs().empty()) << "nothing starts before the close";
  job.close();
  ASSERT_EQ(processes.runs().size(), 1u);
  const FakeProcesses::Run& run = processes.runs()[0];
  EXPECT_EQ(run.argv, (std::vector<std::string>{"/bin/sh", "-c", "lpr -P office"}));
  EXPECT_EQ(run.input, "東京－大阪間\n〓\n東京-\n");
  EXPECT_TRUE(printer.printing());
  EXPECT_TRUE(printer.news().failures.empty());
  processes.end(0, 0);
  // news() has to come before printing() here: the ended job stays in the printer's list, and
  // printing() stays true, until news() collects it.
  EXPECT_TRUE(printer.news().failures.empty());
  EXPECT_FALSE(printer.printing());
}

TEST(PrintJobTest, ACycleLongerThanOnePieceGoesWholeAndACycleOfNothingPrintsNothing) {
  FakeProcesses processes;
  Printer printer(kCommand, processes);
  std::string expected;
  {
    PrintJob job(printer);
    // Each pass adds 23 bytes of UTF-8, so the 9363 passes make 215349: endLine() spools three
    // pieces of just over 64 KiB, and close() must add the rest for the text to be whole.
    for (size_t size = 0; size < 3 * PrintJob::kSpoolBytes; size += 21) {
      writeLines(job);
      expected += "東京－大阪間\n〓\n";
    }
    job.close();
  }
  { PrintJob(printer).close(); }
  // The second, empty job never made a spool file, so handOver() had nothing to give the printer
  // and the only run is the first job's.
  ASSERT_EQ(processes.runs().size(), 1u);
  EXPECT_EQ(processes.runs()[0].input, expected);
}

// The inner block ends without close(), so the destructor does the handing over. The open line
// goes out as it stands, with no line feed added.
TEST(PrintJobTest, AJobLeftOpenByAStopSignalIsHandedOverWithWhatItHolds) {
  FakeProcesses processes;
  Printer printer(kCommand, processes);
  {
    PrintJob job(printer);
    writeLines(job);
    job.write(sj("東京"));  // a line not yet ended
  }
  ASSERT_EQ(processes.runs().size(), 1u);
  EXPECT_EQ(processes.runs()[0].input, "東京－大阪間\n〓\n東京");
}

TEST(PrintJobTest, TheEndOfEachJobIsToldWhenItIsKnown) {
  struct Case {
    const char* what;
    PrintProgram program;
    int status;
    std::string errorText;
    std::string told;  // empty: printed
    bool noPrinter = false;
  };
  const PrintProgram pages{{"/usr/bin/senrok-print", "--print"}, "senrok-print", true};
  // The text told is the first line of standard error that is not blank, trimmed, with control
  // characters turned into blanks: "lp:\tbad\x1b[1m" becomes "lp: bad [1m". Without such a line it
  // is made from the wait status. The same kNoPrinterStatus means "no printer" for `pages`, which
  // has rendersPages set, but is a plain failure for the shell command.
  const Case cases[] = {
      {"printed", kCommand, 0, "request id is office-1\n", ""},
      {"a failure, told by its first line", kCommand, exitedWith(1),
       "\n  lpr: The printer or class does not exist.  \nlpr: second\n",
       "lpr: The printer or class does not exist."},
      {"a failure that says nothing", kCommand, exitedWith(3), "", "print command: exit status 3"},
      {"a command not found", kCommand, exitedWith(127), "sh: 1: lpr: not found\n",
       "sh: 1: lpr: not found"},
      {"a command ended by a signal", kCommand, killedBy(SIGKILL), "", "print command: Killed"},
      {"a control character", kCommand, exitedWith(1), "lp:\tbad\x1b[1m\n", "lp: bad [1m"},
      {"no printer set up", pages, exitedWith(kNoPrinterStatus),
       "senrok-print: no default destination\n", "", true},
      {"senrok-print failing", pages, exitedWith(1),
       "senrok-print: Destination is not accepting jobs\n",
       "senrok-print: Destination is not accepting jobs"},
      {"a shell command's own status 3", kCommand, exitedWith(kNoPrinterStatus), "",
       "print command: exit status 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeProcesses processes;
    Printer printer(c.program, processes);
    PrintJob job(printer);
    writeLines(job);
    job.close();
    processes.end(0, c.status, c.errorText);
    PrintNews news = printer.news();
    EXPECT_EQ(news.noPrinter, c.noPrinter);
    if (c.told.empty()) {
      EXPECT_TRUE(news.failures.empty());
    } else {
      // Failures are kept in UTF-8 and turned into Shift-JIS by news(), so the expected text is
      // converted too.
      EXPECT_EQ(news.failures, std::vector<Text>{sj(c.told)});
    }
    EXPECT_TRUE(printer.news().failures.empty()) << "told once";
  }
}

TEST(PrintJobTest, ACommandThatCannotBeStartedIsAFailedJob) {
  FakeProcesses processes;
  Printer printer(kCommand, processes);
  // The refused start gives pid 0 and this errno. The printer then records a failure worded by
  // strerror() and keeps no job, which is why printing() is false below.
  processes.refuseNext(EMFILE);
  PrintJob job(printer);
  writeLines(job);
  job.close();
  EXPECT_FALSE(printer.printing());
  EXPECT_EQ(printer.news().failures, std::vector<Text>{"print command: Too many open files"});
}

// An empty argv makes hand() return before anything else. noPrinter stays false because it is set
// only from the exit status of a command that ran.
TEST(PrintJobTest, NoPrinterDropsTheLinesAndStartsNothing) {
  FakeProcesses processes;
  Printer printer(PrintProgram{}, processes);
  PrintJob job(printer);
  writeLines(job);
  job.close();
  EXPECT_TRUE(processes.runs().empty());
  PrintNews news = printer.news();
  EXPECT_TRUE(news.failures.empty());
  EXPECT_FALSE(news.noPrinter);
}

TEST(PrintJobTest, TheMarginsHeadingGoesToSenrokPrintOnly) {
  const PrintProgram pages{{"/usr/bin/senrok-print", "--print"}, "senrok-print", true};
  for (const PrintProgram& program : {pages, kCommand}) {
    FakeProcesses processes;
    Printer printer(program, processes);
    PrintJob job(printer);
    job.noteAsOf(sj("９３年３月現在"));
    job.noteQuery(sj("東京"), sj("大阪"));
    job.noteQuery(sj("東京"), sj("京都"));
    writeLines(job);
    job.close();
    ASSERT_EQ(processes.runs().size(), 1u);
    // The heading options follow the program's own arguments: the as-of text first, then one
    // --query for each pair in the order noted. They are read at the handover, so the notes must
    // be made before close().
    std::vector<std::string> expected = program.argv;
    if (program.rendersPages) {
      expected.insert(expected.end(), {"--as-of", "９３年３月現在", "--query", "東京－大阪",
                                       "--query", "東京－京都"});
    }
    EXPECT_EQ(processes.runs()[0].argv, expected);
  }
}

TEST(PrintJobTest, AtTheEndAJobStillRunningIsLeftWithOneLineAndAnUntoldFailureIsSaid) {
  FakeProcesses processes;
  Printer printer(kCommand, processes);
  for (int i = 0; i < 3; ++i) {
    PrintJob job(printer);
    writeLines(job);
    job.close();
  }
  // Jobs 0 and 2 have ended and job 1, between them, has not: collecting must remove its
  // neighbours and keep it. Nothing calls news() here, so the failure is still untold when
  // endReport() lists it, ahead of the line for the running job.
  processes.end(0, exitedWith(1), "lpr: refused\n");
  processes.end(2, 0);
  EXPECT_EQ(printer.endReport(),
            (std::vector<std::string>{"senrok: not printed: lpr: refused",
                                      "senrok: the printer is still working; it is "
                                      "left to finish"}));
}

// The real process layer: the command gets the spool from its start, in a
// session of its own, so that it has no controlling terminal.
TEST(SystemProcessesTest, TheCommandReadsTheSpoolInASessionOfItsOwn) {
  // mkdtemp() writes the name it chose over the X's, so this must be a writable array.
  char pattern[] = "/tmp/senrok-print-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  SpoolFile spool, errors;
  ASSERT_TRUE(spool.isOpen() && errors.isOpen());
  spool.append("one\ntwo\n");
  // The command shares this descriptor's file offset, so cat would miss whatever lies before it.
  spool.rewind();
  SystemProcesses processes;
  // Standard output goes to /dev/null, so of the two echoes only "said" may reach `errors`. The
  // status 4 shows that the shell's own exit status comes through.
  Started started = processes.start(
      {"/bin/sh", "-c", "cat > '" + dir + "/printed'; echo said >&2; echo out; exit 4"}, spool.fd(),
      errors.fd());
  ASSERT_GT(started.pid, 0);
  // Ended, not yet reaped: its session is still known.
  siginfo_t info{};
  // ended() does not wait, so the test waits here. WNOWAIT leaves the process to be reaped by
  // ended(), which would otherwise find no child and return 0 instead of the status.
  ASSERT_EQ(::waitid(P_PID, started.pid, &info, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(::getsid(started.pid), started.pid);
  int status = 0;
  std::optional<int> ended = processes.ended(started.pid);
  ASSERT_TRUE(ended.has_value());
  status = *ended;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4);
  EXPECT_EQ(fileBytes(dir + "/printed"), "one\ntwo\n");
  EXPECT_EQ(errors.head(100), "said\n");
  // The access() check fails before any fork, so the errno comes back from start() itself.
  EXPECT_EQ(processes.start({"/nonexistent/lp"}, spool.fd(), errors.fd()).error, ENOENT);
  // Executable but no program: it says so and ends with the shell's 127.
  std::string notAProgram = dir + "/not-a-program";
  {
    // The literal is in two parts because the E of "ELF" is a hex digit and would be read as part
    // of the \x7f escape.
    std::ofstream(notAProgram) << "\x7f"
                                  "ELF garbage";
  }
  // With the execute bit set the file passes the check in start(), so the failure comes later,
  // from execve() in the child.
  ASSERT_EQ(::chmod(notAProgram.c_str(), 0755), 0);
  SpoolFile said;
  Started bad = processes.start({notAProgram}, spool.fd(), said.fd());
  ASSERT_GT(bad.pid, 0);
  ASSERT_EQ(::waitid(P_PID, bad.pid, &info, WEXITED | WNOWAIT), 0);
  std::optional<int> badEnd = processes.ended(bad.pid);
  ASSERT_TRUE(badEnd.has_value());
  EXPECT_TRUE(WIFEXITED(*badEnd) && WEXITSTATUS(*badEnd) == 127);
  EXPECT_EQ(said.head(200), notAProgram + ": cannot be run\n");
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace senrok
