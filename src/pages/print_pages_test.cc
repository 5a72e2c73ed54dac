/*
 * Prints lines through PagePrinter into a real PDF, reads the words back with the poppler tools
 * and compares them with what the grid should hold. print() writes the file and read() maps its
 * words to rows and cells, using the same printGridFor() as the printer. Both must therefore be
 * given the same page size. The cases cover wrapping, page breaks, headers and short paper.
 */
#include "pages/print_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "pages/pdf_canvas.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"

namespace senrok::pages {
namespace {

// Each test is skipped, not failed, on a machine without the poppler tools or the page font.
class PrintPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string missing = popplerMissing(); !missing.empty()) GTEST_SKIP() << missing;
    if (std::string missing = missingFontMessage(kPageFont); !missing.empty())
      GTEST_SKIP() << missing;
    pdf_ = dir_ + "/out.pdf";
  }

  // Prints `lines` into the test's PDF; the number of pages.
  int print(const std::vector<std::string>& lines, const PageHeader& header = {},
            PageSize page = kA4Portrait) {
    // Declared first, so the stream outlives the canvas and the printer that write to it. It
    // closes on return, and so the file is complete before read() opens it. A second print() in
    // one test replaces the file.
    std::ofstream out(pdf_, std::ios::binary);
    PdfCanvas canvas(out, page, kPageFont);
    PagePrinter printer(canvas, page, header);
    for (const std::string& line : lines) printer.addLine(line);
    EXPECT_TRUE(printer.finish());
    return printer.pages();
  }

  GridText read(PageSize page = kA4Portrait) const {
    PrintGrid grid = printGridFor(page);
    return gridText(pdfWords(pdf_),
                    {grid.left, grid.top, grid.cellWidth, grid.rowHeight, grid.rowsPerPage});
  }

  // The order of these members matters: dir_ is initialised from folder_.
  TempFolder folder_{"senrok-pages"};
  std::string dir_ = folder_.path();
  std::string pdf_;
};

std::vector<std::string> asPrinted(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // Needs the qualified name, because plain asPrinted would find only this function, which takes a
  // list.
  for (const std::string& line : lines) out.push_back(senrok::asPrinted(line));
  return out;
}

// Runs of blanks, half- or full-width, as one blank; none at the ends.
std::string folded(const std::string& line) {
  // An alternation rather than a bracket: std::regex matches bytes here, and U+3000 is three bytes
  // in UTF-8, which a bracket would match one by one.
  static const std::regex blanks("( |\u3000)+");
  std::string out = std::regex_replace(line, blanks, " ");
  // After the replacement at most one blank is left at each end, so removing one is enough.
  if (!out.empty() && out.front() == ' ') out.erase(0, 1);
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Mixes what could upset the columns: full-width blanks inside and at the end of a line, an empty
// line, half-width katakana, Greek letters and symbols between ASCII.
const std::vector<std::string> kAnswerAndListing = {
    "東京－大阪間",
    "＝＝＝　乗換１回・最短時間パターン　＝＝＝",
    "乗換駅は新大阪で　",
    "距離は 556.4km  所要時間は約 2:42",
    "運賃は 8,910円",
    "",
    "---- 東海道・山陽新幹線(新幹線のぞみ・ひかり[平均時速：232km/h]) ----",
    " 1- 1:   0.0km 東京の　東京駅",
    " 1- 3:  28.8km 横浜の　新横浜駅",
    " 1-12:1027.0km 山口の　新山口駅",
    "1 あ 2 い ｱ ｲ x × α → ｶﾅ漢字",
};

TEST_F(PrintPagesTest, LinesComeBackExactlyWithEveryWordOnItsCells) {
  EXPECT_EQ(print(kAnswerAndListing), 1);
  GridText text = read();
  EXPECT_EQ(text.rows, asPrinted(kAnswerAndListing));
  EXPECT_EQ(text.offGrid, 0);
  EXPECT_EQ(text.aboveGrid, std::vector<std::string>{"1 / 1"});

  // pdftotext's own layout guesses the width of blanks, but every word is
  // there, in order, one row to a line.
  std::optional<std::string> layout = commandOutput("pdftotext -layout '" + pdf_ + "' -");
  ASSERT_TRUE(layout);
  std::vector<std::string> got;
  std::istringstream in(*layout);
  for (std::string line; std::getline(in, line);) {
    // pdftotext ends a page with a form feed, so the line that holds it is no printed row.
    if (!folded(line).empty() && line.find('\f') == std::string::npos) got.push_back(folded(line));
  }
  // The page number stands above the grid and so comes first in the layout.
  std::vector<std::string> want = {"1 / 1"};
  for (const std::string& line : kAnswerAndListing) {
    if (!folded(line).empty()) want.push_back(folded(line));
  }
  EXPECT_EQ(got, want);
}

TEST_F(PrintPagesTest, ALineWiderThanTheGridGoesOnInTheNextRow) {
  const std::string a79(79, 'a');
  const std::string b90(90, 'b');
  struct Case {
    std::string line;
    // The rows expected on paper. 90 letters and five full-width characters make 100 columns, cut
    // at 80. With 79 letters the next full-width character would need column 81, so it moves down
    // and column 79 stays blank. Exactly 80 letters must not leave an empty second row. The tabs
    // put b at column 8 and c at 16.
    std::vector<std::string> rows;
  } cases[] = {
      {b90 + "東京駅です", {std::string(80, 'b'), "bbbbbbbbbb東京駅です"}},  // 100 columns
      {a79 + "東", {a79, "東"}},  // a full-width character never splits
      {std::string(80, 'c'), {std::string(80, 'c')}},
      {"a\tb\tc", {"a       b       c"}},
      {"x \x01 y", {"x \uFFFD y"}},
      {"x \uFDE4 y \uFFFF", {"x \uFFFD y \uFFFD"}},  // noncharacters, which the PDF refused
  };
  for (const Case& c : cases) {
    print({c.line});
    GridText text = read();
    EXPECT_EQ(text.rows, c.rows) << c.line;
    EXPECT_EQ(text.offGrid, 0) << c.line;
  }
}

// One line more than the 60 rows of the page. The rows of both pages are read back as one list, so
// index 59 is the last row of page 1 and index 60 the first of page 2.
TEST_F(PrintPagesTest, TheSixtyFirstRowBeginsPageTwo) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 61; ++i) lines.push_back("行" + std::to_string(i));
  EXPECT_EQ(print(lines), 2);
  GridText text = read();
  ASSERT_EQ(text.rows.size(), 61u);
  EXPECT_EQ(text.rows[59], "行60");
  EXPECT_EQ(text.rows[60], "行61");
  EXPECT_EQ(text.aboveGrid, (std::vector<std::string>{"1 / 2", "2 / 2"}));
}

// pages() never goes below 1, and finish() draws the header even when there is no row under it.
TEST_F(PrintPagesTest, NoLinesMakeOneNumberedEmptyPage) {
  EXPECT_EQ(print({}), 1);
  GridText text = read();
  EXPECT_TRUE(text.rows.empty());
  EXPECT_EQ(text.aboveGrid, std::vector<std::string>{"1 / 1"});
}

// 61 lines force a second page, to show that the header is repeated and only the number changes.
// Of the two queries the first is named and the other counted.
TEST_F(PrintPagesTest, EveryPageCarriesTheDateTheDataAndTheQueryAboveItsLines) {
  const PageHeader header{"2027-01-03 08:00", "９３年３月現在", {"東京－大阪", "東京－京都"}};
  std::vector<std::string> lines(61, "東京－大阪間");
  EXPECT_EQ(print(lines, header), 2);
  GridText text = read();
  EXPECT_EQ(text.rows.size(), 61u);
  EXPECT_EQ(text.offGrid, 0);
  EXPECT_EQ(text.aboveGrid,
            (std::vector<std::string>{"2027-01-03 08:00 ９３年３月現在 東京－大阪 ほか1件 1 / 2",
                                      "2027-01-03 08:00 ９３年３月現在 東京－大阪 ほか1件 2 / 2"}));
}

// At 792 points high, 56 rows fit, so the 57th line must open page 2. The size goes to read() as
// well, or the words would be measured against the A4 grid.
TEST_F(PrintPagesTest, PaperTooShortForSixtyRowsTakesFewer) {
  constexpr PageSize kLetter{612, 792};
  EXPECT_EQ(printGridFor(kA4Portrait).rowsPerPage, 60);
  EXPECT_EQ(printGridFor(kLetter).rowsPerPage, 56);
  std::vector<std::string> lines;
  for (int i = 1; i <= 57; ++i) lines.push_back("行" + std::to_string(i));
  EXPECT_EQ(print(lines, {}, kLetter), 2);
  GridText text = read(kLetter);
  ASSERT_EQ(text.rows.size(), 57u);
  EXPECT_EQ(text.rows[56], "行57");
  EXPECT_EQ(text.offGrid, 0);
}

}  // namespace
}  // namespace senrok::pages
