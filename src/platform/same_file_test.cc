/*
 * Builds a small tree of real files, a hard link and symbolic links, then asks sameFile and
 * DiskDestinations::isDataFile whether names meet in one file. UNCHIN.DAT is never created, so
 * when both names of a case are missing the directories are resolved and the last parts compared
 * in capitals.
 */
#include "platform/same_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/disk_destinations.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "support/temp_folder.h"

namespace senrok {
namespace {

class SameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((dir_ + "/data").c_str(), 0700);
    std::ofstream(dir_ + "/data/SENROK.DAT") << "EOF\r\n";
    std::ofstream(dir_ + "/data/other.dat") << "EOF\r\n";
    ASSERT_EQ(::link((dir_ + "/data/SENROK.DAT").c_str(), (dir_ + "/hard.DAT").c_str()), 0);
    // A relative target is resolved from the folder the link lies in, so this reaches
    // data/SENROK.DAT under dir_.
    ASSERT_EQ(::symlink("data/SENROK.DAT", (dir_ + "/soft.DAT").c_str()), 0);
    ASSERT_EQ(::symlink("data", (dir_ + "/linked").c_str()), 0);
  }

  TempFolder folder_{"senrok-same"};
  std::string dir_ = folder_.path();
};

TEST_F(SameFileTest, NamesAreComparedAsFilesNotAsSpellings) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // For the missing data/UNCHIN.DAT and linked/unchin.DAT, both directories resolve to the same
  // data folder and both last parts become UNCHIN.DAT, so they agree. The directory nowhere does
  // not resolve at all, so there even identical names are not one file.
  const Case cases[] = {
      {"data/SENROK.DAT", "data/SENROK.DAT", true},
      {"data/SENROK.DAT", "data/./SENROK.DAT", true},
      {"data/SENROK.DAT", "linked/../data/SENROK.DAT", true},
      {"data/SENROK.DAT", "data/senrok.dat", true},  // found in any letter case
      {"data/SENROK.DAT", "hard.DAT", true},
      {"data/SENROK.DAT", "soft.DAT", true},
      {"data/SENROK.DAT", "linked/SENROK.DAT", true},
      {"data/SENROK.DAT", "data/other.dat", false},
      // Missing files: one file when made under one name and read under the other.
      {"data/UNCHIN.DAT", "linked/unchin.DAT", true},
      {"data/UNCHIN.DAT", "UNCHIN.DAT", false},
      {"data/UNCHIN.DAT", "data/SENROK.DAT", false},
      {"nowhere/UNCHIN.DAT", "nowhere/UNCHIN.DAT", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sameFile(dir_ + "/" + c.a, dir_ + "/" + c.b), c.same) << c.a << " " << c.b;
  }
}

TEST_F(SameFileTest, AResultFileIsADataFileByItsPlaceInTheResultDirectory) {
  SystemProcesses processes;
  Printer printer({}, processes);
  // Results go through the link while the data files are named by the real folder, so comparing
  // path strings alone would find no match.
  DiskDestinations destinations(printer, dir_ + "/linked");
  destinations.keepDataFiles({dir_ + "/data/SENROK.DAT", dir_ + "/data/UNCHIN.DAT"});
  EXPECT_TRUE(destinations.isDataFile({"SENROK  .DAT", "SENROK.DAT"}));
  EXPECT_TRUE(destinations.isDataFile({"senrok  .DAT", "senrok.DAT"}));
  EXPECT_TRUE(destinations.isDataFile({"unchin  .DAT", "unchin.DAT"}));
  EXPECT_FALSE(destinations.isDataFile({"kekka   .DAT", "kekka.DAT"}));
  EXPECT_FALSE(destinations.isDataFile({}));  // the printer
}

}  // namespace
}  // namespace senrok
