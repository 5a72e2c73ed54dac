#include "platform/print_job.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/error.h"
#include "common/sjis.h"
#include "support/file_bytes.h"

namespace senrok {
namespace {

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
  PrintJob job("cat > '" + printed_ + "'; echo request id is 1");
  writeLines(job);
  job.close();
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n");
}

TEST_F(PrintJobTest, ACycleThatWritesNothingStartsNoJob) {
  PrintJob job("touch '" + printed_ + "'");
  job.close();
  EXPECT_FALSE(printedExists());
}

void expectDeviceError(PrintJob& job) {
  try {
    job.close();
    FAIL() << "no error";
  } catch (const SenrokError& e) {
    EXPECT_EQ(e.number(), kDeviceIoError);
  }
}

TEST_F(PrintJobTest, AFailingCommandIsADeviceError) {
  PrintJob job("cat > /dev/null; exit 3");
  writeLines(job);
  expectDeviceError(job);
}

TEST_F(PrintJobTest, ACommandThatStopsReadingEarlyIsADeviceErrorEvenWhenItEndsWell) {
  // head has gone when the second line comes: that write meets a closed
  // pipe, whose SIGPIPE would end this test program were it not taken.
  // Lines go out in buffers: each batch here is more than one.
  auto writeBuffer = [](PrintJob& job) {
    for (size_t sent = 0; sent <= PrintJob::kSendBytes; sent += 16) writeLines(job);  // 23 bytes a time
  };
  std::string ready = dir_ + "/ready";
  PrintJob job("head -c 1 >/dev/null; touch '" + ready + "'");
  writeBuffer(job);
  struct stat st;
  for (int i = 0; i < 500 && ::stat(ready.c_str(), &st) != 0; ++i) ::usleep(10000);
  ::usleep(50000);  // from the file's touch to the shell's end
  writeBuffer(job);
  expectDeviceError(job);
}

TEST_F(PrintJobTest, ACommandThatCannotStartDropsTheLines) {
  PrintJob job("senrok-no-such-print-command");
  for (int i = 0; i < 2000; ++i) writeLines(job);  // more than a pipe holds
  EXPECT_NO_THROW(job.close());
}

TEST_F(PrintJobTest, AJobLeftOpenIsStillPrinted) {
  {
    PrintJob job("cat > '" + printed_ + "'");
    writeLines(job);
  }
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n");
}

TEST_F(PrintJobTest, ALineNotYetEndedIsPrintedWhenTheJobIsLeftOpen) {
  {
    PrintJob job("cat > '" + printed_ + "'");
    writeLines(job);
    job.write(sj("距離は"));
  }
  EXPECT_EQ(printed(), "東京－大阪間\n〓\n距離は");
}

}  // namespace
}  // namespace senrok
