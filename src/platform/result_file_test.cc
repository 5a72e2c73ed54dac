/*
 * Exercises result files on a real disk: some tests open them through DiskDestinations, others
 * build a ResultFile directly, and the bytes or the error number are then compared. A destination
 * is opened by a pair, the Shift-JIS name and the UTF-8 file name. A file must be closed before it
 * is read back, as written lines may wait in the stdio buffer until then.
 */
#include "platform/result_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/error.h"
#include "platform/disk_destinations.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "text/sjis.h"

namespace senrok {
namespace {

class ResultFileTest : public ::testing::Test {
 protected:
  std::string read(const std::string& name) const { return fileBytes(dir_ + "/" + name); }
  bool exists(const std::string& name) const {
    struct stat st;
    return ::stat((dir_ + "/" + name).c_str(), &st) == 0;
  }

  // Declared before dir_, whose initialiser calls folder_.path(); members are initialised in the
  // order of declaration.
  TempFolder folder_{"senrok-result"};
  std::string dir_ = folder_.path();
};

TEST_F(ResultFileTest, HoldsShiftJisWithCrLfAndOnlyTheLastOpening) {
  SystemProcesses processes;
  Printer printer({}, processes);
  DiskDestinations destinations(printer, dir_);
  auto first = destinations.open({"kekka   .DAT", "kekka.DAT"});
  first->write(sj("東京－大阪間"));
  first->endLine();
  first->write("x");
  first->endLine();
  first->close();
  EXPECT_EQ(read("kekka.DAT"), sj("東京－大阪間") + "\r\nx\r\n");

  // Reopening works only because close() released the lock, and the opening cuts the file to
  // nothing, so the earlier lines are gone.
  auto second = destinations.open({"kekka   .DAT", "kekka.DAT"});
  second->write("y");
  second->endLine();
  second->close();
  EXPECT_EQ(read("kekka.DAT"), "y\r\n");

  // The file bears the typed characters, not those of its Shift-JIS form.
  destinations.open({sj("路線〜25.DAT"), "路線〜25.DAT"})->close();
  EXPECT_TRUE(exists("路線〜25.DAT"));
  EXPECT_FALSE(exists(sjisToUtf8(sj("路線〜25.DAT"))));
}

TEST_F(ResultFileTest, KeepsBytesThatAreNotShiftJis) {
  SystemProcesses processes;
  Printer printer({}, processes);
  DiskDestinations destinations(printer, dir_);
  auto file = destinations.open({"raw     .DAT", "raw.DAT"});
  // 0xFF cannot be the second byte of a character, so a conversion on the way could alter this
  // text; write() hands the bytes to fwrite as they come.
  file->write("\x81\xFF\x86\xA2");
  file->close();
  EXPECT_EQ(read("raw.DAT"), "\x81\xFF\x86\xA2");
}

TEST_F(ResultFileTest, AFileLeftOpenStillHoldsEveryLine) {
  {
    // There is no close() here: the destructor's fclose writes out the buffer, which the read
    // below relies on.
    ResultFile file(dir_ + "/cut.DAT");
    file.write("line");
    file.endLine();
  }
  EXPECT_EQ(read("cut.DAT"), "line\r\n");
}

TEST_F(ResultFileTest, OpeningErrorsCarryThePlatformNumbers) {
  SystemProcesses processes;
  Printer printer({}, processes);
  DiskDestinations destinations(printer, dir_);
  auto numberFor = [&](const Text& name, const std::string& fileName) {
    try {
      destinations.open({name, fileName});
    } catch (const SenrokError& e) {
      return e.number();
    }
    return kNoError;
  };
  EXPECT_EQ(numberFor("no/such.DAT", "no/such.DAT"), kPathNotFound);
  // In Shift-JIS the text is 1 + 4 x 2 = 9 bytes, so cutting it to 8 leaves only the first byte of
  // the last character, and the full stop after it cannot complete the pair.
  EXPECT_EQ(numberFor(sj("a東京大阪").substr(0, 8) + ".DAT", ""), kBadFileName);
  ::mkdir((dir_ + "/taken.DAT").c_str(), 0700);
  EXPECT_EQ(numberFor("taken   .DAT", "taken.DAT"), kPathFileAccessError);
  EXPECT_FALSE(exists("no"));
}

// The number a write error carries, or 0; `bytes` are written in one go,
// then the file is closed.
int writeErrorNumber(const std::string& path, size_t bytes) {
  try {
    ResultFile file(path);
    file.write(std::string(bytes, 'x'));
    file.endLine();
    file.close();
  } catch (const SenrokError& e) {
    return e.number();
  }
  return 0;
}

// Two programs writing one result file: the second is refused while the
// first holds it, so the file holds the first one's cycle whole.
TEST_F(ResultFileTest, AFileAnotherCycleHoldsIsRefusedAndKeptWhole) {
  SystemProcesses processes;
  Printer printer({}, processes);
  DiskDestinations destinations(printer, dir_);
  auto first = destinations.open({"kekka   .DAT", "kekka.DAT"});
  first->write(sj("東京－大阪間"));
  first->endLine();
  try {
    // flock belongs to the opening, not to the process, so a second opening in this one program
    // conflicts just as another program's would.
    destinations.open({"kekka   .DAT", "kekka.DAT"});
    ADD_FAILURE() << "a file another cycle holds was opened";
  } catch (const SenrokError& e) {
    EXPECT_EQ(e.number(), kFileAlreadyOpen);
  }
  // The text written before the refusal must survive it too: the constructor truncates only after
  // it has the lock.
  first->write(sj("見つからない"));
  first->endLine();
  first->close();
  EXPECT_EQ(read("kekka.DAT"), sj("東京－大阪間\r\n見つからない\r\n"));
  // Once closed, the file is free for the next cycle.
  auto next = destinations.open({"kekka   .DAT", "kekka.DAT"});
  next->close();
  EXPECT_EQ(read("kekka.DAT"), "");
}

TEST_F(ResultFileTest, AFullDiskFailsAtTheWriteOrAtTheClose) {
  struct stat st;
  if (::stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(::symlink("/dev/full", (dir_ + "/kekka.DAT").c_str()), 0);
  EXPECT_EQ(writeErrorNumber(dir_ + "/kekka.DAT", 10),
            kDiskFull);  // held in the buffer until the close
  // More than the stdio buffer holds, so fwrite itself fails and write() throws before close() is
  // reached.
  EXPECT_EQ(writeErrorNumber(dir_ + "/kekka.DAT", 100000), kDiskFull);
}

TEST_F(ResultFileTest, ADeviceIsNotHeldAgainstOtherPrograms) {
  // /dev/null is every program's: one cycle writing there must not refuse another.
  ASSERT_EQ(::symlink("/dev/null", (dir_ + "/kekka.DAT").c_str()), 0);
  ResultFile first(dir_ + "/kekka.DAT");
  // Would throw kFileAlreadyOpen if the constructor locked devices as it locks regular files.
  ResultFile second(dir_ + "/kekka.DAT");
  first.write("a");
  second.write("b");
  first.close();
  second.close();
}

TEST_F(ResultFileTest, AReadOnlyFileIsRefusedAtTheOpening) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes to read-only files; the mapping of EACCES is tested apart";
  std::string path = dir_ + "/ro.DAT";
  { std::ofstream(path) << "kept"; }
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // The open for writing fails before the truncation, so the contents survive.
  EXPECT_EQ(writeErrorNumber(path, 10), kPermissionDenied);
  EXPECT_EQ(read("ro.DAT"), "kept");
}

}  // namespace
}  // namespace senrok
