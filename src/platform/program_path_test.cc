/*
 * Checks the program search against small trees of files made under /tmp, and the directory of the
 * running executable both with /proc and without it. Each tree is removed at the end of its test.
 */
#include "platform/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace senrok {
namespace {

TEST(ProgramPathTest, OnlyAbsolutePathEntriesAreSearched) {
  // Of the six entries, two are empty and two are relative, which leaves two.
  EXPECT_EQ(searchDirectories("/usr/bin::.:bin:/bin:"),
            (std::vector<std::string>{"/usr/bin", "/bin"}));
  EXPECT_TRUE(searchDirectories("").empty());
}

TEST(ProgramPathTest, TheFirstExecutableFileOfThatNameIsFound) {
  char pattern[] = "/tmp/senrok-path-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  // The order matters: /c must exist before /c/lp, the directory that bears the program's name.
  for (const char* sub : {"/a", "/b", "/c", "/c/lp"}) ::mkdir((dir + sub).c_str(), 0755);
  std::ofstream(dir + "/a/lp") << "not executable";
  std::ofstream(dir + "/b/lp") << "#!/bin/sh\n";
  ::chmod((dir + "/b/lp").c_str(), 0755);
  // A directory of that name, a file that may not be run: passed over.
  EXPECT_EQ(findExecutable("lp", {dir + "/c", dir + "/a", dir + "/b"}), dir + "/b/lp");
  EXPECT_EQ(findExecutable("lp", {dir + "/a"}), std::nullopt);
  // A name with a slash is tested as it is, so the empty list does no harm.
  EXPECT_EQ(findExecutable(dir + "/b/lp", {}), dir + "/b/lp");
  EXPECT_EQ(findExecutable("", {dir + "/b"}), std::nullopt);
  std::filesystem::remove_all(dir);
}

TEST(ProgramPathTest, TheExecutableDirectoryHoldsTheRunningProgram) {
  // With an empty name and PATH the fallback can find nothing, so the answer must come from
  // /proc/self/exe.
  std::optional<std::string> directory = executableDirectory("", "");
  ASSERT_TRUE(directory);
  // Holds only while the test program is called senrok_tests.
  EXPECT_EQ(findExecutable("senrok_tests", {*directory}), *directory + "/senrok_tests");
}

// Without /proc the program's own name leads to it: a path as it is, a bare
// name through the absolute directories of PATH.
TEST(ProgramPathTest, WithoutProcTheProgramNameAndPathLeadToTheDirectory) {
  char pattern[] = "/tmp/senrok-self-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  ::mkdir((dir + "/bin").c_str(), 0755);
  std::ofstream(dir + "/bin/senrok") << "#!/bin/sh\n";
  ::chmod((dir + "/bin/senrok").c_str(), 0755);
  // Never created, so readlink() fails and the name and PATH are used.
  const std::string noProc = dir + "/no-proc/self/exe";
  // The ".." case expects the resolved directory. "bin:." has no absolute entry, so the bare name
  // is not found.
  const struct {
    std::string argv0, path;
    std::optional<std::string> directory;
  } cases[] = {
      {dir + "/bin/senrok", "", dir + "/bin"},
      {dir + "/bin/../bin/senrok", "", dir + "/bin"},
      {"senrok", "/nowhere:" + dir + "/bin", dir + "/bin"},
      {"senrok", "bin:.", std::nullopt},
      {"senrok", "", std::nullopt},
      {dir + "/bin/missing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(executableDirectory(c.argv0, c.path, noProc.c_str()), c.directory)
        << c.argv0 << " " << c.path;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace senrok
