// The batch interface as only the real binary shows it: exit statuses, what
// goes to standard output and what to standard error, files on the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/sjis.h"
#include "services/null_console.h"
#include "platform/result_file.h"
#include "search/journey_search.h"
#include "support/network.h"
#include "support/file_bytes.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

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

  // Runs senrok with `args` (shell words) and DAT set to the test directory.
  Outcome run(const std::string& args, const std::string& env = "") {
    std::string cmd = "cd '" + dir_.string() + "' && env DAT='" + dir_.string() + "' " + env + " " +
                      SENROK_BINARY + " " + args + " >out.txt 2>err.txt </dev/null";
    int rc = std::system(cmd.c_str());
    return Outcome{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, fileBytes(dir_ / "out.txt"), fileBytes(dir_ / "err.txt")};
  }

  fs::path dir_;
};

TEST_F(BatchBinaryTest, QueryAnswersInUtf8OrInTheBytesOfAResultFile) {
  Outcome r = run("--query 東京 新大阪");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "東京－新大阪間\n"
            "＝＝＝　乗換なし　＝＝＝\n"
            "東海道新幹線ひかり号にて\n"
            "距離は 552.6km  所要時間は約 3: 8\n"
            "\n");
  Outcome s = run("--sjis --query 東京 新大阪");
  EXPECT_EQ(s.out, sjisFile(r.out));

  // Byte for byte what a result file of the same query holds.
  auto tables = loadNetwork(kTwoLineNetwork);
  {
    ResultFile file((dir_ / "KEKKA.DAT").string());
    NullScreen screen;
    NullBuzzer buzzer;
    Sink sink(screen, file);
    JourneySearch(*tables).searchJourney(sj("東京"), sj("新大阪"), sink, buzzer);
    file.close();
  }
  EXPECT_EQ(s.out, fileBytes(dir_ / "KEKKA.DAT"));

  Outcome none = run("--query 東京 品川");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "東京－品川間\n見つからない\n\n");
}

TEST_F(BatchBinaryTest, LoadFailuresSayWhyAndExitOne) {
  Outcome fares = run("/u --list");
  EXPECT_EQ(fares.status, 1);
  EXPECT_EQ(fares.err, "UNCHIN.DATファイルがありません。\n");

  Outcome missing = run("--list /Dnothere.dat");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "データファイルがありません。\n");

  write("BROKEN.DAT", sjisFile("線\n甲\n5\n1\nE\n60\n"));
  Outcome broken = run("--list /dbroken.dat");  // found in any letter case
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err, "ファイルエラーです。( 2:)\n");
}

TEST_F(BatchBinaryTest, DataFilesAreFoundByTheCharactersGiven) {
  // 〜 and ¬ share their Shift-JIS forms with ～ and ￢, which a round trip
  // would look for instead; a FIFO is refused at once, not waited on.
  fs::create_directories(dir_ / "路線〜2025");
  write("路線〜2025/SENROK.DAT", sjisFile(kTwoLineNetwork));
  write("網¬.dat", sjisFile(kTwoLineNetwork));
  ASSERT_EQ(::mkfifo((dir_ / "fifo.dat").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"--list", "DAT=路線〜2025"},
      {"--list /D網¬.dat", ""},
      {"--list /D../網¬.dat", "DAT=路線〜2025"},
  };
  for (const auto& [args, env] : cases) {
    Outcome r = run(args, env);
    EXPECT_EQ(r.status, 0) << args << " " << env << ": " << r.err;
    EXPECT_NE(r.out.find("東海道新幹線"), std::string::npos) << args << " " << env;
  }
  Outcome fifo = run("--list /Dfifo.dat");
  EXPECT_EQ(fifo.status, 1);
  EXPECT_EQ(fifo.err, "ファイルエラーです。( 0:)\n");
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
    std::string cmd = std::string("cd '") + dir_.string() + "' && (senrok() { DAT=. " +
                      SENROK_BINARY + " \"$@\"; }; " + c.shellCommand + ") 2>err.txt";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << c.shellCommand << ": " << rc;
    EXPECT_EQ(fileBytes(dir_ / "err.txt"), std::string("senrok: cannot write the results: ") + c.error + "\n")
        << c.shellCommand;
  }
}

TEST_F(BatchBinaryTest, AnErrorOutsideTheLoadMessagesGivesTheStandardMessage) {
  Outcome r = run("--list", "DAT=$(printf '\\377')");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "senrok: Bad file name (ERR=64)\n");
}

TEST_F(BatchBinaryTest, CheckListsTheFaultsOnStandardOutputAndExitsByThem) {
  // The file's real name, in whatever letter case it has on the disk.
  write("kansai.dat", sjisFile("線\nT・U\n5\n1\nA,,0\nE\n60\nEOF\n"));
  Outcome faulty = run("--check /Dkansai.dat");
  EXPECT_EQ(faulty.status, 1) << faulty.err;
  EXPECT_EQ(faulty.out, dir_.string() + "/kansai.dat:5:1: error: ブロック 1「線」: 列車「U」の区間指定が数値ではありません"
                        "（「A」）。列車が2本なので区間指定も2個です［ファイルエラーです。( 1:T)］\n"
                        "エラー 1 件、警告 0 件（0 線、0 駅、0 列車）\n");
  EXPECT_EQ(faulty.err, "");

  // The bundled network: the one warning the README explains.
  Outcome sample = run("/U --check", "'DAT=" + std::string(SENROK_SOURCE_DIR) + "/examples'");
  EXPECT_EQ(sample.status, 0);
  EXPECT_EQ(sample.out.substr(sample.out.find("SENROK.DAT:")),
            "SENROK.DAT:629:1: warning: ブロック 37「津軽鉄道線」: ほかのどの線とも共通の駅がありません\n"
            "エラー 0 件、警告 1 件（37 線、396 駅、55 列車）\n");

  EXPECT_EQ(run("--check --sjis").status, 2);
}

}  // namespace
}  // namespace senrok
