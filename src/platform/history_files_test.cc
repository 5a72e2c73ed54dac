#include "platform/history_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "terminal/line_editor.h"
#include "text/sjis.h"

namespace senrok {
namespace {

class HistoryFilesTest : public ::testing::Test {
 protected:
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const { return fileBytes(dir_ + "/" + name); }
  std::vector<std::string> entries(const std::string& folder) const {
    std::vector<std::string> names;
    if (DIR* d = ::opendir((dir_ + "/" + folder).c_str())) {
      while (dirent* e = ::readdir(d)) {
        // Skips "." and ".."; a temporary file of a save begins with the history file's own name,
        // so it would be counted.
        if (e->d_name[0] != '.') names.push_back(e->d_name);
      }
      ::closedir(d);
    }
    return names;
  }

  TempFolder folder_{"senrok-history"};
  std::string dir_ = folder_.path();
};

TEST(HistoryDirectoryTest, StateHomeWhenAbsoluteElseUnderHome) {
  using Value = std::optional<std::string>;
  EXPECT_EQ(historyDirectory(Value("/s"), Value("/h")), Value("/s/senrok"));
  EXPECT_EQ(historyDirectory(std::nullopt, Value("/h")), Value("/h/.local/state/senrok"));
  EXPECT_EQ(historyDirectory(Value(""), Value("/h")), Value("/h/.local/state/senrok"));
  EXPECT_EQ(historyDirectory(Value("state"), Value("/h")), Value("/h/.local/state/senrok"));
  EXPECT_EQ(historyDirectory(std::nullopt, std::nullopt), std::nullopt);
}

TEST_F(HistoryFilesTest, LinesGoToOneUtf8FilePerKindInFoldersMadeForThem) {
  HistoryFiles files(dir_ + "/state/senrok");
  EXPECT_TRUE(files.load(LineKind::station).empty());  // none yet is no failure
  files.add(LineKind::station, "東京");
  files.add(LineKind::station, "大阪");
  files.add(LineKind::station, "仙台");
  files.add(LineKind::station, "仙台");          // the same as the last: kept once
  files.add(LineKind::fileName, "kekka\u301C");  // kept as typed, not as its Shift-JIS reads
  EXPECT_EQ(read("state/senrok/stations.history"), "東京\n大阪\n仙台\n");
  EXPECT_EQ(read("state/senrok/file-names.history"), "kekka\u301C\n");
  // Each save replaced the file whole; nothing is left beside it.
  EXPECT_EQ(entries("state/senrok").size(), 2u);
  EXPECT_EQ(HistoryFiles(dir_ + "/state/senrok").load(LineKind::station),
            (std::vector<std::string>{"東京", "大阪", "仙台"}));
  EXPECT_EQ(files.problem(), "");
}

TEST_F(HistoryFilesTest, LinesThatCouldNotHaveBeenTypedAreLeftOut) {
  // No Shift-JIS form, a control character, 256 bytes, an empty line, bad
  // UTF-8; the last line has no line end.
  put("stations.history",
      "東京\n😀\na\tb\n" + std::string(256, 'a') + "\n\n\xFF\n" + std::string(255, 'b'));
  EXPECT_EQ(HistoryFiles(dir_).load(LineKind::station),
            (std::vector<std::string>{"東京", std::string(255, 'b')}));
}

TEST_F(HistoryFilesTest, AFailureIsKeptAsOneLineNamingTheFileAndTheReason) {
  put("file", "");
  HistoryFiles unwritable(dir_ + "/file/senrok");  // a file stands where a folder must
  unwritable.add(LineKind::station, "a");
  unwritable.add(LineKind::fileName, "b");
  EXPECT_EQ(unwritable.problem(),
            "senrok: history not kept in " + dir_ + "/file/senrok: Not a directory");

  ASSERT_EQ(::mkdir((dir_ + "/stations.history").c_str(), 0700), 0);
  HistoryFiles unreadable(dir_);
  EXPECT_TRUE(unreadable.load(LineKind::station).empty());
  unreadable.add(LineKind::station, "a");
  EXPECT_EQ(
      unreadable.problem().find("senrok: history not kept in " + dir_ + "/stations.history: "), 0u);
  EXPECT_EQ(unreadable.problem().find('\n'), std::string::npos);
  EXPECT_EQ(entries("").size(), 2u) << "a temporary file was left behind";
}

// Only a regular file is read, without waiting: a FIFO there would block
// the first prompt in its opening.
TEST_F(HistoryFilesTest, AFifoIsNoHistory) {
  ASSERT_EQ(::mkfifo((dir_ + "/stations.history").c_str(), 0600), 0);
  HistoryFiles files(dir_);
  EXPECT_TRUE(files.load(LineKind::station).empty());
  EXPECT_EQ(files.problem(),
            "senrok: history not kept in " + dir_ + "/stations.history: not a regular file");
}

// Of a file larger than the kept lines can fill, only its end is read: the
// lines there, never a start cut off in the middle.
TEST_F(HistoryFilesTest, OfAHugeFileOnlyTheNewestLinesAreRead) {
  std::string longLine(kMaxLineBytes, 'x');
  std::string bytes = "札幌\n";
  // Longer than kHistoryLines of the longest lines, each three bytes for one.
  for (size_t i = 0; i < 4 * kHistoryLines; ++i) bytes += longLine + "\n";
  put("stations.history", bytes + "東京\n");
  std::vector<std::string> lines = HistoryFiles(dir_).load(LineKind::station);
  ASSERT_FALSE(lines.empty());
  EXPECT_LT(lines.size(), 4 * kHistoryLines);
  EXPECT_EQ(lines.back(), "東京");
  for (const std::string& line : lines) {
    EXPECT_TRUE(line == longLine || line == "東京") << line.size();
  }

  // A sparse file of a gigabyte is read as quickly, its end alone.
  int fd = ::open((dir_ + "/stations.history").c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
  ASSERT_EQ(::pwrite(fd, "\n大阪\n", 8, off_t{1} << 30), 8);
  ::close(fd);
  EXPECT_EQ(HistoryFiles(dir_).load(LineKind::station), std::vector<std::string>{"大阪"});
}

// Runs at the same time keep each other's lines: each adds its own to what
// the file holds when it stores it.
TEST_F(HistoryFilesTest, RunsAtTheSameTimeKeepEachOthersLines) {
  put("stations.history", "札幌\n");
  HistoryFiles filesA(dir_), filesB(dir_);
  LineHistory a(filesA), b(filesB);
  EXPECT_EQ(a.lines(LineKind::station), std::vector<std::string>{"札幌"});
  EXPECT_EQ(b.lines(LineKind::station), std::vector<std::string>{"札幌"});
  a.add(LineKind::station, "東京");
  b.add(LineKind::station, "大阪");
  a.add(LineKind::station, "仙台");
  EXPECT_EQ(HistoryFiles(dir_).load(LineKind::station),
            (std::vector<std::string>{"札幌", "東京", "大阪", "仙台"}));

  // Ten programs ending together: every line is kept.
  std::vector<pid_t> children;
  for (int i = 0; i < 10; ++i) {
    pid_t child = ::fork();
    if (child == 0) {
      HistoryFiles files(dir_);
      LineHistory history(files);
      history.lines(LineKind::fileName);
      history.add(LineKind::fileName, "f" + std::to_string(i));
      ::_exit(files.problem().empty() ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
  EXPECT_EQ(HistoryFiles(dir_).load(LineKind::fileName).size(), 10u);
  EXPECT_EQ(entries("").size(), 2u) << "a temporary file was left behind";
}

}  // namespace
}  // namespace senrok
