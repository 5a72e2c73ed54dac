/*
 * Checks program lookup against real files in a temporary directory and against the running test
 * binary itself. The cases cover which PATH entries are kept and which candidates are passed over.
 */
#include "platform/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace senrok {
namespace {

TEST(ProgramPathTest, OnlyAbsolutePathEntriesAreSearched) {
  // The entries are "/usr/bin", "", ".", "bin", "/bin" and ""; two of them begin with a slash.
  EXPECT_EQ(searchDirectories("/usr/bin::.:bin:/bin:"), (std::vector<std::string>{"/usr/bin", "/bin"}));
  EXPECT_TRUE(searchDirectories("").empty());
}

TEST(ProgramPathTest, TheFirstExecutableFileOfThatNameIsFound) {
  char pattern[] = "/tmp/senrok-path-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  // Parents come before children, since mkdir creates one level; /c/lp is a directory with execute
  // bits.
  for (const char* sub : {"/a", "/b", "/c", "/c/lp"}) ::mkdir((dir + sub).c_str(), 0755);
  std::ofstream(dir + "/a/lp") << "not executable";
  std::ofstream(dir + "/b/lp") << "#!/bin/sh\n";
  ::chmod((dir + "/b/lp").c_str(), 0755);
  // A directory of that name, a file that may not be run: passed over.
  EXPECT_EQ(findExecutable("lp", {dir + "/c", dir + "/a", dir + "/b"}), dir + "/b/lp");
  EXPECT_EQ(findExecutable("lp", {dir + "/a"}), std::nullopt);
  // The slash bypasses the directory list, so an empty list still succeeds.
  EXPECT_EQ(findExecutable(dir + "/b/lp", {}), dir + "/b/lp");
  EXPECT_EQ(findExecutable("", {dir + "/b"}), std::nullopt);
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(ProgramPathTest, TheExecutableDirectoryHoldsTheRunningProgram) {
  std::optional<std::string> directory = executableDirectory();
  ASSERT_TRUE(directory);
  // This holds only while the test binary is named senrok_tests.
  EXPECT_EQ(findExecutable("senrok_tests", {*directory}), *directory + "/senrok_tests");
}

}  // namespace
}  // namespace senrok
