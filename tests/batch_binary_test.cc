// What only the real program shows of the batch interface: that it is the
// batch interface on its own arguments, environment, streams and exit
// status, and what real descriptors and real file names do to it. What the
// batch interface answers is BatchTest's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/disk_files.h"
#include "shell/batch.h"
#include "support/file_bytes.h"
#include "support/memory_stream.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

std::string quoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class BatchBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("senrok-batch-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    write("SENROK.DAT", sjisFile(kTwoLineNetwork));
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // Runs senrok in the test directory with `args`, DAT set to `dat`.
  Outcome run(const std::vector<std::string>& args, const std::string& dat) {
    std::string cmd =
        "cd " + quoted(dir_.string()) + " && env DAT=" + quoted(dat) + " " + SENROK_BINARY;
    for (const std::string& arg : args) cmd += " " + quoted(arg);
    int rc = std::system((cmd + " >out.txt 2>err.txt </dev/null").c_str());
    return Outcome{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, fileBytes(dir_ / "out.txt"),
                   fileBytes(dir_ / "err.txt")};
  }
  Outcome run(const std::vector<std::string>& args) { return run(args, dir_.string()); }

  // What the batch interface gives for the same arguments and files.
  Outcome runInProcess(const std::vector<std::string>& args, const std::string& dat) {
    DiskFiles files;
    MemoryStream out, err;
    Settings settings;
    settings.dat = dat;
    ExitStatus status = runBatch(parseCommandLine(args), settings, {files, out, err});
    return Outcome{exitCode(status), out.bytes(), err.bytes()};
  }

  fs::path dir_;
};

TEST_F(BatchBinaryTest, IsTheBatchInterfaceOnItsArgumentsStreamsAndExitStatus) {
  write("BROKEN.DAT", sjisFile("線\n甲\n5\n1\nE\n60\n"));
  write("kansai.dat", sjisFile("線\nT・U\n5\n1\nA,,0\nE\n60\nEOF\n"));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string dat = "";  // the test directory when empty
  };
  const Case cases[] = {
      {{"--query", "東京", "新大阪"}, 0},
      {{"--sjis", "--query", "東京", "新大阪"}, 0},
      {{"--query", " 東京", "新大阪"}, 0},
      {{"/u", "--list"}, 1},            // no fare table
      {{"--list", "/Dbroken.dat"}, 1},  // found in any letter case
      {{"--list"}, 1, "\xff"},
      {{"--check", "/DKANSAI.DAT"}, 1},
      {{"--query", "東京", "東京"}, 2},
      {{"--bogus"}, 2},
      {{"--check", "--sjis"}, 2},
      {{"--version"}, 0},
  };
  for (const Case& c : cases) {
    std::string dat = c.dat.empty() ? dir_.string() : c.dat;
    std::string what = testing::PrintToString(c.args);
    Outcome binary = run(c.args, dat);
    Outcome inProcess = runInProcess(c.args, dat);
    EXPECT_EQ(binary.status, c.status) << what << ": " << binary.err;
    EXPECT_EQ(inProcess.status, c.status) << what;
    EXPECT_EQ(binary.out, inProcess.out) << what;
    EXPECT_EQ(binary.err, inProcess.err) << what;
    EXPECT_NE(binary.out + binary.err, "") << what;
  }
}

TEST_F(BatchBinaryTest, DataFilesAreFoundByTheCharactersGiven) {
  // 〜 and ¬ share their Shift-JIS forms with ～ and ￢, which a round trip
  // would look for instead; a FIFO is refused at once, not waited on.
  fs::create_directories(dir_ / "路線〜2025");
  write("路線〜2025/SENROK.DAT", sjisFile(kTwoLineNetwork));
  write("網¬.dat", sjisFile(kTwoLineNetwork));
  ASSERT_EQ(::mkfifo((dir_ / "fifo.dat").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    const char* dat;
  };
  const Case cases[] = {
      {{"--list"}, "路線〜2025"},
      {{"--list", "/D網¬.dat"}, "."},
      {{"--list", "/D../網¬.dat"}, "路線〜2025"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.args, c.dat);
    EXPECT_EQ(r.status, 0) << c.args.back() << " " << c.dat << ": " << r.err;
    EXPECT_NE(r.out.find("東海道新幹線"), std::string::npos) << c.args.back() << " " << c.dat;
  }
  Outcome fifo = run({"--list", "/Dfifo.dat"});
  EXPECT_EQ(fifo.status, 1);
  EXPECT_EQ(fifo.err.substr(0, fifo.err.find('\n') + 1), "ファイルエラーです。( 0:)\n");
}

TEST_F(BatchBinaryTest, AWriteErrorOnStandardOutputIsReported) {
  struct Case {
    const char* shellCommand;  // runs senrok with its standard output somewhere
    const char* error;
  };
  const Case cases[] = {
      {"senrok --sweep >/dev/full", "No space left on device"},
      {"senrok --help >/dev/full", "No space left on device"},
      {"senrok --version >&-", "Bad file descriptor"},
      // Past the file size limit: a failed write, not a death by SIGXFSZ.
      {"ulimit -f 8; senrok --sweep >out.txt", "File too large"},
  };
  for (const Case& c : cases) {
    std::string cmd = "cd " + quoted(dir_.string()) + " && (senrok() { DAT=. " + SENROK_BINARY +
                      " \"$@\"; }; " + c.shellCommand + ") 2>err.txt";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << c.shellCommand << ": " << rc;
    EXPECT_EQ(fileBytes(dir_ / "err.txt"),
              std::string("senrok: cannot write the results: ") + c.error + "\n")
        << c.shellCommand;
  }
}

TEST_F(BatchBinaryTest, APipeThatNobodyReadsEndsQuietlyWithTheStatusOfSigpipe) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ::close(pipeEnds[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::string errPath = (dir_ / "err.txt").string();
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string dat = "DAT=" + dir_.string();
  char* argv[] = {const_cast<char*>(SENROK_BINARY), const_cast<char*>("--sweep"), nullptr};
  char* envp[] = {dat.data(), nullptr};
  pid_t child = -1;
  ASSERT_EQ(::posix_spawn(&child, SENROK_BINARY, &actions, nullptr, argv, envp), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // As `senrok --sweep | head -2` ends: no message, the status of SIGPIPE.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGPIPE) << status;
  EXPECT_EQ(fileBytes(errPath), "");
}

}  // namespace
}  // namespace senrok
