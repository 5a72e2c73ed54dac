/*
 * Runs readConfigFile against a temporary folder, with a callback that gathers each reported error
 * number in heard_. An empty heard_ thus shows that a missing file was passed over in silence.
 */
#include "platform/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/temp_folder.h"

namespace senrok {
namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  std::optional<ConfigFile> read(const std::optional<std::string>& path) {
    return readConfigFile(path, [&](ErrorNumber number) { heard_.push_back(number); });
  }

  TempFolder folder_{"senrok-config"};
  // Initialised from folder_, so it must stay declared after it.
  std::string dir_ = folder_.path();
  std::vector<ErrorNumber> heard_;
};

TEST_F(ConfigFileTest, NoPathAndNoFileAreNothingAndNotTold) {
  EXPECT_FALSE(read(std::nullopt));
  EXPECT_FALSE(read(dir_ + "/config"));
  EXPECT_FALSE(read(dir_ + "/senrok/config"));
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ConfigFileTest, AFileIsReadWithItsNameAndOneThatCannotBeIsTold) {
  std::ofstream(dir_ + "/config") << "data = /srv/senrok\n";
  std::optional<ConfigFile> config = read(dir_ + "/config");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->name, dir_ + "/config");
  EXPECT_EQ(config->text, "data = /srv/senrok\n");
  EXPECT_TRUE(heard_.empty());
  // A folder where the file is expected.
  ::mkdir((dir_ + "/folder").c_str(), 0700);
  // The stat in readFileIfAny succeeds on a folder, so readFile goes on to open it and throws
  // kPathFileAccessError once fstat shows no regular file.
  EXPECT_FALSE(read(dir_ + "/folder"));
  EXPECT_EQ(heard_, std::vector<ErrorNumber>{kPathFileAccessError});
}

}  // namespace
}  // namespace senrok
