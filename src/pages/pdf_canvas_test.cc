#include "pages/pdf_canvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include "support/pdf_reading.h"
#include "support/temp_folder.h"

namespace senrok::pages {
namespace {

// Every test of the renderer ends with the font caches freed, so that the
// leak checker of the sanitizer build sees only leaks of ours.
class FontCaches : public ::testing::Environment {
 public:
  void TearDown() override { releaseFontCaches(); }
};
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

class PdfCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string missing = popplerMissing(); !missing.empty()) GTEST_SKIP() << missing;
    if (std::string missing = missingFontMessage(); !missing.empty()) GTEST_SKIP() << missing;
    pdf_ = dir_ + "/out.pdf";
  }

  void draw(const std::function<void(Canvas&)>& drawing) {
    std::ofstream out(pdf_, std::ios::binary);
    PdfCanvas canvas(out, kA4Landscape);
    drawing(canvas);
    ASSERT_TRUE(canvas.finish());
  }

  // The red, green and blue of the pixel at x, y (points) of page 1.
  std::vector<int> pixel(int x, int y) const {
    std::string command = "pdftoppm -r 72 -f 1 -l 1 -x " + std::to_string(x) + " -y " +
                          std::to_string(y) + " -W 1 -H 1 '" + pdf_ + "'";
    std::string ppm = commandOutput(command).value_or("");
    if (ppm.size() < 3) return {};
    return {static_cast<unsigned char>(ppm[ppm.size() - 3]),
            static_cast<unsigned char>(ppm[ppm.size() - 2]),
            static_cast<unsigned char>(ppm[ppm.size() - 1])};
  }

  TempFolder folder_{"senrok-canvas"};
  std::string dir_ = folder_.path();
  std::string pdf_;
};

TEST_F(PdfCanvasTest, TextIsRealTextInTheEmbeddedFont) {
  draw([](Canvas& c) {
    c.text(100, 100, "東京－秋田 ｱｷﾀ", {});
    c.newPage();
    TextStyle bold;
    bold.bold = true;
    c.text(100, 100, "太字", bold);
  });
  std::vector<PdfWord> words = pdfWords(pdf_);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].text, "東京－秋田");
  EXPECT_EQ(words[1].text, "ｱｷﾀ");
  EXPECT_EQ(words[2].text, "太字");
  EXPECT_EQ(words[2].page, 1);

  std::string fonts = commandOutput("pdffonts '" + pdf_ + "'").value_or("");
  // name, type, encoding, then "emb sub uni": embedded, subset, with a
  // map back to Unicode.
  EXPECT_NE(
      fonts.find("NotoSansMonoCJKjp-Regular     CID Type 0C       Identity-H       yes yes yes"),
      std::string::npos)
      << fonts;
  EXPECT_NE(fonts.find("NotoSansMonoCJKjp-Bold"), std::string::npos) << fonts;
}

TEST_F(PdfCanvasTest, TextStartsEndsOrCentresAtItsAnchorAndTurnsAboutIt) {
  // "東京ab" at 10 points is 30 points wide.
  struct Case {
    Anchor anchor;
    double rotate, maxWidth;
    double xMin, xMax, yMin, yMax;  // yMin, yMax of -1: not checked
  } cases[] = {
      {Anchor::start, 0, 0, 100, 130, -1, -1},
      {Anchor::middle, 0, 0, 85, 115, -1, -1},
      {Anchor::end, 0, 0, 70, 100, -1, -1},
      {Anchor::start, 0, 24, 100, 124, -1, -1},  // squeezed
      {Anchor::start, 0, 40, 100, 130, -1, -1},  // never stretched
      {Anchor::start, 90, 0, -1, -1, 70, 100},   // reads upwards from the anchor
      {Anchor::end, 90, 0, -1, -1, 100, 130},
  };
  for (const Case& c : cases) {
    draw([&](Canvas& canvas) {
      TextStyle style;
      style.anchor = c.anchor;
      style.rotateDegrees = c.rotate;
      style.maxWidth = c.maxWidth;
      canvas.text(100, 100, "東京ab", style);
    });
    std::vector<PdfWord> words = pdfWords(pdf_);
    ASSERT_EQ(words.size(), 1u);
    const PdfWord& w = words[0];
    std::string which = "anchor " + std::to_string(static_cast<int>(c.anchor)) + " rotate " +
                        std::to_string(c.rotate) + " max " + std::to_string(c.maxWidth);
    if (c.xMin >= 0) {
      EXPECT_NEAR(w.xMin, c.xMin, 0.01) << which;
      EXPECT_NEAR(w.xMax, c.xMax, 0.01) << which;
      EXPECT_LT(w.yMax, 103) << which;  // above the baseline but for the descent
    } else {
      EXPECT_NEAR(w.yMin, c.yMin, 0.01) << which;
      EXPECT_NEAR(w.yMax, c.yMax, 0.01) << which;
      EXPECT_LT(w.xMax, 103) << which;  // left of the baseline but for the descent
    }
  }
}

TEST_F(PdfCanvasTest, AFullWidthAdvanceIsExactlyTwoHalfWidthOnes) {
  std::ostringstream out;
  PdfCanvas canvas(out, kA4Portrait);
  struct Case {
    const char* text;
    double size, width;
  } cases[] = {
      {"a", 10, 5},
      {"東", 10, 10},
      {"ｱ", 10, 5},
      {"＝＝＝　乗換", 10.5, 63},
      {" 1- 1:   0.0km 東京駅", 12, 126},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(canvas.textWidth(c.text, c.size), c.width) << c.text;
}

TEST_F(PdfCanvasTest, ShapesAreFilledAndStrokedWhereDrawn) {
  draw([](Canvas& c) {
    c.rect(200, 200, 50, 20, {1, 0, 0});
    c.line(300, 200, 400, 200, {0, 0, 1}, 4);
  });
  EXPECT_EQ(pixel(220, 210), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(pixel(260, 210), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(pixel(350, 199), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(350, 205), (std::vector<int>{255, 255, 255}));
}

// A stream that takes nothing, as a full disk or a closed pipe.
class RefusingBuffer : public std::streambuf {
 protected:
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(PdfCanvasTest, FinishFailsWhenTheStreamRefusesTheDocument) {
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  PdfCanvas canvas(out, kA4Portrait);
  canvas.text(100, 100, "東京", {});
  EXPECT_FALSE(canvas.finish());
  EXPECT_FALSE(canvas.finish());  // and says so again
}

}  // namespace
}  // namespace senrok::pages
