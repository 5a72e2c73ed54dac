// The senrok-print program as a print job or a user runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "pages/pdf_canvas.h"
#include "pages/print_pages.h"
#include "support/file_bytes.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"

namespace senrok::pages {
namespace {

struct Exit {
  int status;
  std::string err;
};

class PrintProgramTest : public ::testing::Test {
 protected:
  // Runs senrok-print with `args` on `input`, in the test directory.
  Exit run(const std::string& args, const std::string& input, const std::string& env = "") {
    std::ofstream(dir_ + "/in.txt", std::ios::binary) << input;
    std::string command = "cd '" + dir_ + "' && " + env + " '" + SENROK_PRINT_BINARY + "' " + args +
                          " <in.txt 2>err.txt";
    int rc = std::system(command.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp("err.txt")};
  }

  std::string slurp(const std::string& name) const { return fileBytes(dir_ + "/" + name); }

  std::vector<std::string> printedRows(const std::string& name) const {
    PrintGrid grid = printGridFor(kA4Portrait);
    return gridText(pdfWords(dir_ + "/" + name),
                    {grid.left, grid.top, grid.cellWidth, grid.rowHeight, grid.rowsPerPage})
        .rows;
  }

  TempFolder folder_{"senrok-printer"};
  std::string dir_ = folder_.path();
};

TEST_F(PrintProgramTest, LinesWithEitherLineEndBecomeOnePdfOnStandardOutputOrInAFile) {
  if (std::string missing = popplerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  if (std::string missing = missingFontMessage(kPageFont); !missing.empty())
    GTEST_SKIP() << missing;
  const std::vector<std::string> rows = {"東京－秋田間", "距離は 662.6km", "",
                                         "last line, no line end"};
  struct Case {
    std::string args, input, pdf;
  } cases[] = {
      {"> out.pdf", "東京－秋田間\n距離は 662.6km\n\nlast line, no line end", "out.pdf"},
      {"-o crlf.pdf", "東京－秋田間\r\n距離は 662.6km\r\n\r\nlast line, no line end\r\n",
       "crlf.pdf"},
  };
  for (const Case& c : cases) {
    Exit r = run(c.args, c.input);
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.err, "") << c.args;
    EXPECT_EQ(slurp(c.pdf).substr(0, 5), "%PDF-") << c.args;
    EXPECT_EQ(printedRows(c.pdf), rows) << c.args;
  }
}

TEST_F(PrintProgramTest, FailuresAndMisuseSayWhatIsWrong) {
  struct Case {
    std::string args, env;
    int status;
    std::string errStart;
  } cases[] = {
      {"-o no/such/dir/out.pdf", "", 1, "senrok-print: cannot write no/such/dir/out.pdf: "},
      {"-x", "", 2, "senrok-print: unknown argument -x\nusage: senrok-print [-o FILE | --print]"},
      {"-o", "", 2, "senrok-print: -o needs a value\n"},
      {"--query", "", 2, "senrok-print: --query needs a value\n"},
      {"-o x.pdf --print", "", 2, "senrok-print: -o and --print cannot go together\n"},
      {"> out.pdf", "FONTCONFIG_FILE=" + dir_ + "/no-fonts.conf", 1,
       "senrok-print: the font \"IPAGothic\" is not installed (Debian package "
       "fonts-ipafont-gothic)\n"},
      // No spooler to ask: no printer set up, which is no failure.
      {"--print", "CUPS_SERVER=" + dir_ + "/no-cupsd.sock", 3,
       "senrok-print: no default destination\n"},
  };
  std::ofstream(dir_ + "/no-fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  for (const Case& c : cases) {
    Exit r = run(c.args, "東京\n", c.env);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.args;
  }
  Exit help = run("--help > help.txt", "");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(slurp("help.txt").substr(0, 28), "usage: senrok-print [-o FILE");
}

// The pages as people file them: the system's paper, and an answer of a
// few kilobytes, its font subset to the characters it uses.
TEST_F(PrintProgramTest, PagesAreOfTheSystemsPaperAndAnAnswerIsSmall) {
  if (std::string missing = popplerMissing(); !missing.empty()) GTEST_SKIP() << missing;
  if (std::string missing = missingFontMessage(kPageFont); !missing.empty())
    GTEST_SKIP() << missing;
  // Characters whose set made the subsetter of another font give up.
  const std::string answer =
      "東京－大阪間\n＝＝＝　乗換１回・最短時間パターン　＝＝＝\n"
      "東京－新大阪間は、東海道・山陽新幹線のぞみ・ひかり号にて\n距離は 556.4km  所要時間は約 "
      "2:42\n";
  struct Case {
    std::string env, size;
  } cases[] = {
      {"PAPERSIZE=letter", "612 x 792 pts (letter)"},
      {"PAPERSIZE=a4", "595.276 x 841.89 pts (A4)"},
      {"PAPERSIZE= PAPERCONF=" + dir_ + "/no-such-file", "595.276 x 841.89 pts (A4)"},
  };
  for (const Case& c : cases) {
    Exit r = run("-o out.pdf", answer, c.env);
    ASSERT_EQ(r.status, 0) << c.env << r.err;
    std::optional<std::string> info = commandOutput("pdfinfo '" + dir_ + "/out.pdf'");
    ASSERT_TRUE(info);
    EXPECT_NE(info->find(c.size), std::string::npos) << c.env << *info;
    EXPECT_LT(slurp("out.pdf").size(), 150u * 1024) << c.env;
  }
}

// The PDF goes under its name only once complete: a write that fails on the
// way (here past the file size limit, as on a full disk) leaves the earlier
// file as it was, and nothing beside it.
TEST_F(PrintProgramTest, AFileNotWrittenWholeLeavesTheEarlierOne) {
  if (std::string missing = missingFontMessage(kPageFont); !missing.empty())
    GTEST_SKIP() << missing;
  std::ofstream(dir_ + "/out.pdf") << "earlier";
  std::string input;
  for (int i = 0; i < 200; ++i) input += "東京－大阪間 " + std::to_string(i) + "\n";
  Exit r = run("-o out.pdf", input, "ulimit -f 4 &&");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("senrok-print: cannot write out.pdf", 0), 0u) << r.err;
  EXPECT_EQ(slurp("out.pdf"), "earlier");
  EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 3").c_str()), 0);
}

// What is replaced is the file a link names, with the mode it had; a
// device such as /dev/stdout is written as it is.
TEST_F(PrintProgramTest, ALinkIsFollowedAndADeviceWrittenInPlace) {
  if (std::string missing = missingFontMessage(kPageFont); !missing.empty())
    GTEST_SKIP() << missing;
  std::ofstream(dir_ + "/real.pdf") << "earlier";
  ASSERT_EQ(::chmod((dir_ + "/real.pdf").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("real.pdf", (dir_ + "/link.pdf").c_str()), 0);
  EXPECT_EQ(run("-o link.pdf", "東京\n").status, 0);
  struct stat st;
  ASSERT_EQ(::lstat((dir_ + "/link.pdf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat((dir_ + "/real.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(slurp("real.pdf").rfind("%PDF-", 0), 0u);

  EXPECT_EQ(run("-o /dev/stdout > out.pdf", "東京\n").status, 0);
  EXPECT_EQ(slurp("out.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace
}  // namespace senrok::pages
