/*
 * Checks the candidate list directly, then runs handOver in forked children, since success
 * replaces the calling process. The scripts exit with 7 or 8 and a returned handOver gives 100 or
 * more, so the status tells which happened.
 */
#include "platform/handover.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/error.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

TEST(HandOverTest, OnlyAbsolutePathEntriesAreSearched) {
  using List = std::vector<std::string>;
  // An entry that already ends in a slash, like "/opt/x/", gets no second one.
  const std::pair<const char*, List> cases[] = {
      {"/usr/bin:/bin", {"/usr/bin/VELTAMOR", "/bin/VELTAMOR"}},
      {"", {}},
      {":", {}},
      {"::/opt/x/:", {"/opt/x/VELTAMOR"}},
      {".:bin:./tools:/usr/local/bin", {"/usr/local/bin/VELTAMOR"}},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(handOverCandidates(path), expected) << path;
  // Unset: the system's default path, all of it absolute.
  List fallback = handOverCandidates(nullptr);
  // Without this, an empty list would pass the loop below unchecked.
  ASSERT_FALSE(fallback.empty());
  for (const std::string& file : fallback) EXPECT_EQ(file[0], '/') << file;
}

// What handOver does in a child in `cwd` with PATH set: the child's exit
// status, 100 + the error number when it returned.
int handOverIn(const fs::path& cwd, const std::string& path) {
  pid_t child = ::fork();
  if (child == 0) {
    // Below 100, so a failed chdir is not taken for an error number from handOver.
    if (::chdir(cwd.c_str()) != 0) ::_exit(99);
    ::setenv("PATH", path.c_str(), 1);
    ::_exit(100 + handOver());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // An exit status keeps 8 bits, so error numbers up to 155 come through whole; -1 stands for a
  // child ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HandOverTest, TheCurrentDirectoryIsNeverRun) {
  fs::path dir = fs::temp_directory_path() / ("senrok-handover-" + std::to_string(::getpid()));
  fs::create_directories(dir / "bin");
  for (const fs::path& file : {dir / "VELTAMOR", dir / "bin" / "VELTAMOR"}) {
    std::ofstream(file) << "#!/bin/sh\nexit 7\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  std::ofstream(dir / "bin" / "plain") << "exit 8\n";  // no "#!": run by the shell
  // Both VELTAMOR files are within reach of these entries, but none is absolute, so nothing is
  // tried.
  EXPECT_EQ(handOverIn(dir, ":.:bin"), 100 + kFileNotFound);
  EXPECT_EQ(handOverIn(dir, "::" + (dir / "bin").string()), 7);
  fs::remove(dir / "bin" / "VELTAMOR");
  // Now execv fails with ENOEXEC and handOver passes the script to /bin/sh, which exits with 8.
  fs::rename(dir / "bin" / "plain", dir / "bin" / "VELTAMOR");
  fs::permissions(dir / "bin" / "VELTAMOR", fs::perms::owner_all);
  EXPECT_EQ(handOverIn(dir, (dir / "bin").string()), 8);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace senrok
