#include "platform/history_files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "text/sjis.h"
#include "support/file_bytes.h"

namespace senrok {
namespace {

class HistoryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/senrok-history-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const { return fileBytes(dir_ + "/" + name); }
  std::vector<std::string> entries(const std::string& folder) const {
    std::vector<std::string> names;
    if (DIR* d = ::opendir((dir_ + "/" + folder).c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] != '.') names.push_back(e->d_name);
      }
      ::closedir(d);
    }
    return names;
  }

  std::string dir_;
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
  files.save(LineKind::station, {"東京", "大阪"});
  files.save(LineKind::station, {"東京", "大阪", "仙台"});
  files.save(LineKind::fileName, {"kekka\u301C"});  // kept as typed, not as its Shift-JIS reads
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
  put("stations.history", "東京\n😀\na\tb\n" + std::string(256, 'a') + "\n\n\xFF\n" + std::string(255, 'b'));
  EXPECT_EQ(HistoryFiles(dir_).load(LineKind::station), (std::vector<std::string>{"東京", std::string(255, 'b')}));
}

TEST_F(HistoryFilesTest, AFailureIsKeptAsOneLineNamingTheFileAndTheReason) {
  put("file", "");
  HistoryFiles unwritable(dir_ + "/file/senrok");  // a file stands where a folder must
  unwritable.save(LineKind::station, {"a"});
  unwritable.save(LineKind::fileName, {"b"});
  EXPECT_EQ(unwritable.problem(), "senrok: history not kept in " + dir_ + "/file/senrok: Not a directory");

  ASSERT_EQ(::mkdir((dir_ + "/stations.history").c_str(), 0700), 0);
  HistoryFiles unreadable(dir_);
  EXPECT_TRUE(unreadable.load(LineKind::station).empty());
  unreadable.save(LineKind::station, {"a"});
  EXPECT_EQ(unreadable.problem().find("senrok: history not kept in " + dir_ + "/stations.history: "), 0u);
  EXPECT_EQ(unreadable.problem().find('\n'), std::string::npos);
  EXPECT_EQ(entries("").size(), 2u) << "a temporary file was left behind";
}

}  // namespace
}  // namespace senrok
