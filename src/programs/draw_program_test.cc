// senrok --draw-lines and --draw-journey as a user runs them: the real
// senrok, which hands them to senrok-draw beside it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pages/pdf_canvas.h"
#include "support/network.h"
#include "support/pdf_reading.h"
#include "support/sanitizers.h"
#include "support/svg_document.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

// Names flat on their rows, so that pdftotext gives each back whole.
const char kNetwork[] =
    "2026年12月1日現在\n"
    "本線\n"
    "急行・普通\n"
    "3\n"
    "3,1\n"
    "東駅,,0\n"
    "中央,*,40\n"
    "西町,西駅,100\n"
    "E\n"
    "80,50\n"
    "支線\n"
    "普通\n"
    "5\n"
    "1\n"
    "中央,,0\n"
    "北駅,,25\n"
    "E\n"
    "40\n"
    "EOF\n";

// Why a PDF cannot be drawn and read back here; empty when it can.
std::string pdfMissing() {
  std::string missing = popplerMissing();
  if (missing.empty()) missing = pages::missingFontMessage();
  pages::releaseFontCaches();
  return missing;
}

struct Outcome {
  int status;
  std::string err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DrawProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("senrok-draw-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "SENROK.DAT", std::ios::binary) << sjisFile(kNetwork);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome run(const std::string& args, const std::string& senrok = SENROK_BINARY) {
    std::string cmd = "cd '" + dir_.string() + "' && env DAT='" + dir_.string() + "' " + senrok +
                      " " + args + " >/dev/null 2>err.txt </dev/null";
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir_ / "err.txt")};
  }

  fs::path dir_;
};

TEST_F(DrawProgramTest, LinesAsSvgAndAsPdfWithEveryStationName) {
  Outcome svg = run("--draw-lines lines.SVG");
  ASSERT_EQ(svg.status, 0) << svg.err;
  SvgElement drawing = parseSvg(slurp(dir_ / "lines.SVG"));
  EXPECT_EQ(drawing.groups("line").size(), 2u);

  if (std::string missing = pdfMissing(); !missing.empty()) GTEST_SKIP() << missing;
  Outcome pdf = run("--draw-lines lines.pdf");
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  std::string path = (dir_ / "lines.pdf").string();
  std::optional<std::string> info = commandOutput("pdfinfo '" + path + "'");
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Pages:           1\n"), std::string::npos) << *info;
  std::optional<std::string> text = commandOutput("pdftotext '" + path + "' -");
  ASSERT_TRUE(text.has_value());
  for (const char* name : {"東駅", "中央", "西駅(西町)", "北駅", "本線", "支線", "急行", "普通"}) {
    EXPECT_NE(text->find(name), std::string::npos) << name << " not in\n" << *text;
  }
  std::optional<std::string> fonts = commandOutput("pdffonts '" + path + "'");
  ASSERT_TRUE(fonts.has_value());
  EXPECT_NE(fonts->find("NotoSansMonoCJK"), std::string::npos) << *fonts;
}

TEST_F(DrawProgramTest, JourneysWithFaresAsSvgAndAsPdf) {
  fs::copy_file(fs::path(SENROK_SOURCE_DIR) / "examples" / "UNCHIN.DAT", dir_ / "UNCHIN.DAT");
  Outcome svg = run("/U --draw-journey 東駅 北駅 j.svg");
  ASSERT_EQ(svg.status, 0) << svg.err;
  SvgElement drawing = parseSvg(slurp(dir_ / "j.svg"));
  ASSERT_EQ(drawing.groups("journey").size(), 1u);
  std::vector<std::string> totals = drawing.groups("totals").at(0)->texts();
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[1].rfind("運賃は", 0), 0u) << totals[1];

  if (std::string missing = pdfMissing(); !missing.empty()) GTEST_SKIP() << missing;
  Outcome pdf = run("/U --draw-journey 東駅 北駅 j.pdf");
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  std::optional<std::string> text =
      commandOutput("pdftotext -raw '" + (dir_ / "j.pdf").string() + "' -");
  ASSERT_TRUE(text.has_value());
  // In the order drawn; pdftotext gives a run of blanks back as one.
  auto single = [](std::string s) {
    for (size_t at = s.find("  "); at != std::string::npos; at = s.find("  ")) s.erase(at, 1);
    return s;
  };
  for (const std::string& line : {std::string("東駅－北駅間"), std::string("東駅"),
                                  std::string("中央"), std::string("北駅"), totals[0], totals[1]}) {
    EXPECT_NE(single(*text).find(single(line)), std::string::npos) << line << " not in\n" << *text;
  }
}

TEST_F(DrawProgramTest, RefusalsAndFailuresAreTold) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--draw-lines lines.png", 2, "must end in .svg or .pdf"},
      {"--draw-lines", 2, "--draw-lines needs the name of the drawing"},
      {"--draw-journey 東駅 西駅", 2, "--draw-journey needs"},
      {"--draw-lines a.svg --list", 2, "only one of"},
      {"--draw-journey 東駅 東駅 a.svg", 2, "発駅と着駅が同じでは意味がない"},
      {"/Dnone.dat --draw-lines a.svg", 1, "データファイルがありません。"},
      {"--draw-lines no/such/dir/a.svg", 1, "cannot write no/such/dir/a.svg"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "a.svg"));
}

// A drawing goes under its name only once complete: one that cannot be
// made, or whose writing fails on the way (past the file size limit, as on
// a full disk), leaves the earlier file as it was and nothing beside it.
TEST_F(DrawProgramTest, ADrawingNotMadeWholeLeavesTheEarlierFile) {
  // Each leg is 40000 hours, more than the time's form holds; the text
  // answer has only the totals, which it writes in its overflow form.
  std::ofstream(dir_ / "SENROK.DAT", std::ios::binary) << sjisFile(
      "一線\n普通\n5\n1\n東京,,0\n名古屋,,-40000\nE\n1\n"
      "二線\n普通\n5\n1\n名古屋,,0\n大阪,,40500\nE\n1\nEOF\n");
  std::ofstream(dir_ / "j.svg") << "earlier";
  Outcome overflow = run("--draw-journey 東京 大阪 j.svg");
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.err, "senrok: Overflow (ERR=6)\n");
  EXPECT_EQ(slurp(dir_ / "j.svg"), "earlier");

  std::ofstream(dir_ / "lines.svg") << "earlier";
  Outcome limited =
      run("--draw-lines lines.svg", "sh -c 'ulimit -f 1; exec \"$0\" \"$@\"' " SENROK_BINARY);
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.err.find("cannot write lines.svg"), std::string::npos) << limited.err;
  EXPECT_EQ(slurp(dir_ / "lines.svg"), "earlier");
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) files += entry.exists();
  EXPECT_EQ(files, 4u);  // the data, the two drawings and err.txt
}

// Where /proc is hidden (a mount namespace without it), senrok-draw is
// found beside the program its name leads to, given as a path or in PATH.
TEST_F(DrawProgramTest, WithoutProcSenrokDrawIsFoundThroughTheProgramName) {
  if (std::system("unshare --mount --propagation private true 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace can be made here";
  }
  if (kAddressSanitizer) {
    GTEST_SKIP() << "the leak checker of a sanitized build cannot work without /proc";
  }
  std::string binary = SENROK_BINARY;
  std::string folder = binary.substr(0, binary.rfind('/'));
  const std::string hidden =
      "unshare --mount --propagation private sh -c "
      "'mount -t tmpfs none /proc && exec \"$0\" \"$@\"' ";
  const std::string throughPath = "PATH=" + folder + ":/usr/bin:/bin " + hidden + "senrok";
  for (const std::string& senrok : {hidden + binary, throughPath}) {
    fs::remove(dir_ / "a.svg");
    Outcome r = run("--draw-lines a.svg", senrok);
    EXPECT_EQ(r.status, 0) << senrok << "\n" << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "a.svg")) << senrok;
  }
}

TEST_F(DrawProgramTest, ControlCharactersOfTheDataAreEscapedInTheLoadMessage) {
  std::ofstream(dir_ / "SENROK.DAT", std::ios::binary)
      << sjisFile("\x1b]0;title\x07線\n\x1b[2J普通\n5\nx\nE\n60\n");
  Outcome r = run("--draw-lines a.svg");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ファイルエラーです。( 1:\\x1B[2J普通)\n");
}

TEST_F(DrawProgramTest, ASenrokWithoutSenrokDrawBesideItSaysSo) {
  fs::create_directories(dir_ / "alone");
  fs::copy_file(SENROK_BINARY, dir_ / "alone" / "senrok");
  Outcome r = run("--draw-lines a.svg", (dir_ / "alone" / "senrok").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot run " + (dir_ / "alone" / "senrok-draw").string()),
            std::string::npos)
      << r.err;
  // The other batch actions do not need it.
  EXPECT_EQ(run("--list", (dir_ / "alone" / "senrok").string()).status, 0);
}

}  // namespace
}  // namespace senrok
