// Whatever a data file holds, loading ends in a correct load or in one of
// the load messages, never in a crash or a silently wrong table.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/error.h"
#include "data/builtin_lists.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "platform/disk_files.h"
#include "support/answer.h"
#include "support/network.h"
#include "text/sjis.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

// "" when the bytes load, else the message in UTF-8.
std::string outcome(const std::string& bytes, RailwayTables* keep = nullptr) {
  RailwayTables local;
  RailwayTables& tables = keep ? *keep : local;
  fillBuiltinTables(tables);
  try {
    parseRouteData(tables, bytes);
  } catch (const LoadError& e) {
    return sjisToUtf8(loadErrorMessage(e));
  }
  return "";
}

bool isFileError(const std::string& message) {
  return message.rfind("ファイルエラーです。(", 0) == 0 && message.back() == ')';
}

TEST(BadInputTest, EveryTruncationIsAFileError) {
  const std::string whole = sjisFile(kTwoLineNetwork);
  size_t endMark = whole.rfind("EOF");
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    std::string message = outcome(whole.substr(0, cut));
    if (cut >= endMark + 3) {
      EXPECT_EQ(message, "") << cut;
    } else {
      EXPECT_TRUE(isFileError(message)) << cut << ": " << message;
    }
  }
}

TEST(BadInputTest, JunkAndNulBytesEndInAMessageOrALoad) {
  std::mt19937 rng(11);
  for (int i = 0; i < 300; ++i) {
    std::string junk(rng() % 400, '\0');
    for (char& c : junk) c = static_cast<char>(rng() % 4 == 0 ? "\r\n,*E\"' "[rng() % 8] : rng());
    if (i % 3 == 0) junk += "\r\nEOF\r\n";
    std::string message = outcome(junk);
    EXPECT_TRUE(message.empty() || isFileError(message) || message == "文字列領域が不足しました。")
        << message;
  }
  // NUL bytes are bytes of a name like any other.
  RailwayTables t;
  const char withNuls[] = "X\0Y\r\nT\r\n5\r\n1\r\nA\0,,0\r\nE\r\n60\r\nEOF\r\n";
  EXPECT_EQ(outcome(std::string(withNuls, sizeof withNuls - 1), &t), "");
  EXPECT_EQ(t.line[1].name, std::string("X\0Y", 3));
  EXPECT_EQ(t.line[1].station[1].stationName, std::string("A\0", 2));
}

TEST(BadInputTest, LineEndsOfEveryKindLoadAlike) {
  std::string crlf = sjisFile(kTwoLineNetwork);
  std::string lf, cr;
  for (char c : crlf) {
    if (c != '\r') lf += c;
    if (c != '\n') cr += c;
  }
  for (const std::string& bytes : {lf, cr}) {
    RailwayTables a, b;
    ASSERT_EQ(outcome(crlf, &a), "");
    ASSERT_EQ(outcome(bytes, &b), "");
    EXPECT_EQ(b.lineCount, a.lineCount);
    EXPECT_EQ(b.asOfText, a.asOfText);
    EXPECT_EQ(b.line[2].station[2].km, a.line[2].station[2].km);
    EXPECT_EQ(b.line[1].station[4].stationName, a.line[1].station[4].stationName);
  }
}

TEST(BadInputTest, InvalidShiftJisIsKeptAndShownAsReplacement) {
  // A lone lead byte at the end of an item and of a line: kept as bytes.
  std::string bytes = sjisFile("線\nT\n5\n1\nA,,0\nB,,1\nE\n60\nEOF\n");
  bytes.insert(bytes.find("\r\n"), "\x81");
  bytes.insert(bytes.find("A,") + 1, "\x81");
  RailwayTables t;
  ASSERT_EQ(outcome(bytes, &t), "");
  EXPECT_EQ(t.line[1].name, sj("線") + "\x81");
  EXPECT_EQ(t.line[1].station[1].stationName, "A\x81");
  // On the screen and in UTF-8 output it shows as U+FFFD; a result file
  // keeps the bytes.
  std::string ride = sjisToUtf8(t.line[1].station[1].stationName);
  EXPECT_EQ(ride, "A\xEF\xBF\xBD");
  // In a number, and at the end of the file instead of the end mark.
  std::string badNumber = bytes;
  badNumber.insert(badNumber.find(",,1") + 3, "\x81");
  EXPECT_TRUE(isFileError(outcome(badNumber)));
  std::string badEnd = sjisFile(kTwoLineNetwork);
  badEnd.insert(badEnd.rfind("EOF") + 3, "\x81");
  EXPECT_TRUE(isFileError(outcome(badEnd)));
}

TEST(BadInputTest, AMegabyteNamePrintsInFull) {
  std::string name(1 << 20, 'N');
  RailwayTables t;
  ASSERT_EQ(outcome(sjisFile("線\nT\n5\n1\n" + name + ",,0\nB,,10\nE\n60\nEOF\n"), &t), "");
  Answer a = ask(t, name, "B");
  EXPECT_EQ(a.destination, name +
                               "－B間\n＝＝＝　乗換なし　＝＝＝\n線経由の普通T号にて\n"
                               "距離は  10.0km  所要時間は約 0:10\n\n");
  EXPECT_EQ(a.screen.substr(0, 3 + name.size()), "<4>" + name);
}

class DiskFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("senrok-disk-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "Sub");
    std::ofstream(dir_ / "Sub" / "Route.Dat") << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }
  int errorOf(const std::string& utf8Path) {
    try {
      DiskFiles().readFile(utf8Path);
    } catch (const SenrokError& e) {
      return e.number();
    }
    return 0;
  }
  fs::path dir_;
};

TEST_F(DiskFilesTest, NamesInAnyCaseAndTheErrorsOfBadPaths) {
  EXPECT_EQ(DiskFiles().readFile((dir_ / "SUB" / "ROUTE.DAT").string()), "x");
  EXPECT_EQ(errorOf((dir_ / "SUB" / "NONE.DAT").string()), kFileNotFound);
  EXPECT_EQ(errorOf((dir_ / "NODIR" / "ROUTE.DAT").string()), kPathNotFound);
  // DAT naming a file: the data file would lie below a file.
  EXPECT_EQ(errorOf((dir_ / "Sub" / "Route.Dat" / "SENROK.DAT").string()), kPathNotFound);
  // A directory where a file is expected.
  EXPECT_EQ(errorOf((dir_ / "Sub").string()), kPathFileAccessError);
  // Names no file system takes.
  EXPECT_EQ(errorOf(""), kBadFileName);
  EXPECT_EQ(errorOf(std::string("ROUTE\0.DAT", 10)), kBadFileName);
  // A file that may not be read (root reads everything, so the mapping).
  EXPECT_EQ(errorNumberForErrno(EACCES, "x"), kPermissionDenied);
  EXPECT_EQ(sjisToUtf8(loadErrorMessage(LoadError(kPermissionDenied, ErrorRegion::routeData))),
            "ファイルエラーです。( 0:)");
}

// A file that is there only when a person made it: nothing where neither
// the file nor a directory on its way is there, the errors of readFile for
// the rest.
TEST_F(DiskFilesTest, AFileThatMayBeMissingIsNothingWhereItIsMissing) {
  EXPECT_EQ(DiskFiles().readFileIfAny((dir_ / "SUB" / "ROUTE.DAT").string()), "x");
  EXPECT_EQ(DiskFiles().readFileIfAny((dir_ / "SUB" / "NONE.DAT").string()), std::nullopt);
  EXPECT_EQ(DiskFiles().readFileIfAny((dir_ / "NODIR" / "ROUTE.DAT").string()), std::nullopt);
  EXPECT_EQ(DiskFiles().readFileIfAny((dir_ / "Sub" / "Route.Dat" / "x").string()), std::nullopt);
  EXPECT_THROW(DiskFiles().readFileIfAny((dir_ / "Sub").string()), SenrokError);
  EXPECT_THROW(DiskFiles().readFileIfAny(""), SenrokError);
}

TEST_F(DiskFilesTest, NamesAreOpenedByTheCharactersGiven) {
  // Each shares its Shift-JIS form with another character, which a round
  // trip through Shift-JIS would open instead.
  for (const char* character : {"〜", "−", "‖", "—", "¢", "£", "¬"}) {
    const fs::path dir = dir_ / (std::string("路線") + character + "2025");
    fs::create_directories(dir);
    std::ofstream(dir / "SENROK.DAT") << character;
    EXPECT_EQ(DiskFiles().readFile((dir / "SENROK.DAT").string()), character);
    std::string other = sjisToUtf8(*utf8ToSjis(dir.string()));
    ASSERT_NE(other, dir.string()) << character;
    EXPECT_EQ(errorOf(other + "/SENROK.DAT"), kPathNotFound) << character;
  }
}

TEST_F(DiskFilesTest, OnlyRegularFilesOfAtMostTheLimitAreRead) {
  const fs::path fifo = dir_ / "fifo.dat", device = dir_ / "zero.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", device);
  // Neither waits for a writer nor reads without end.
  EXPECT_EQ(errorOf(fifo.string()), kPathFileAccessError);
  EXPECT_EQ(errorOf(device.string()), kPathFileAccessError);
  EXPECT_EQ(errorOf("/dev/null"), kPathFileAccessError);
  EXPECT_EQ(sjisToUtf8(loadErrorMessage(LoadError(kPathFileAccessError, ErrorRegion::routeData))),
            "ファイルエラーです。( 0:)");

  const fs::path big = dir_ / "big.dat";
  std::ofstream(big).close();
  fs::resize_file(big, kMaxDataFileBytes);
  EXPECT_EQ(DiskFiles().readFile(big.string()).size(), kMaxDataFileBytes);
  fs::resize_file(big, kMaxDataFileBytes + 1);
  EXPECT_EQ(errorOf(big.string()), kOutOfStringSpace);
}

}  // namespace
}  // namespace senrok
