/*
 * Draws on an SvgCanvas over a string stream, parses the finished document and checks the elements
 * and attributes in it. Parsing also shows that the escaped text and the groups form a readable
 * document.
 */
#include "pages/svg_canvas.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/svg_document.h"

namespace senrok::pages {
namespace {

TEST(SvgCanvasTest, ElementsPagesAndGroups) {
  std::ostringstream out;
  SvgCanvas canvas(out, 200, 100);
  // The ampersand must survive the escaping in the class attribute, as groups("a&b") looks for it
  // after parsing.
  canvas.beginGroup("a&b");
  canvas.rect(1, 2, 3, 4, {1, 0, 0});
  // The style gives size, colour, anchor, rotation in degrees and bold, in that order.
  canvas.text(10, 20, "<東京> & \"駅\"", {8, {0, 0, 1}, Anchor::middle, 30, true});
  canvas.newPage();
  canvas.beginGroup("inner");
  canvas.line(0, 5, 10, 5, {0, 0.5, 0}, 0.5);
  ASSERT_TRUE(canvas.finish());  // closes both groups

  SvgElement svg = parseSvg(out.str());
  EXPECT_EQ(svg.attributes.at("width"), "200");
  EXPECT_EQ(svg.attributes.at("height"), "200");  // two pages stacked
  EXPECT_NE(svg.attributes.at("font-family").find("Noto Sans Mono CJK JP"), std::string::npos);
  std::vector<const SvgElement*> outer = svg.groups("a&b");
  ASSERT_EQ(outer.size(), 1u);
  // "inner" lies within the first group although a page began between them: newPage() closes no
  // groups.
  ASSERT_EQ(outer[0]->groups("inner").size(), 1u);

  const SvgElement* rect = outer[0]->elements("rect").at(0);
  EXPECT_EQ(rect->attributes.at("fill"), "#ff0000");
  EXPECT_EQ(rect->number("y"), 2);
  const SvgElement* text = outer[0]->elements("text").at(0);
  EXPECT_EQ(text->text, "<東京> & \"駅\"");
  EXPECT_EQ(text->attributes.at("text-anchor"), "middle");
  EXPECT_EQ(text->attributes.at("font-weight"), "bold");
  // Counter-clockwise on the page is a negative SVG rotation.
  EXPECT_EQ(text->attributes.at("transform"), "rotate(-30 10 20)");
  // The line was drawn on page 2, one page height further down.
  const SvgElement* line = outer[0]->groups("inner")[0]->elements("line").at(0);
  // 5 on the page plus the 100 of the first page.
  EXPECT_EQ(line->number("y1"), 105);
  // Half green is 127.5 of 255, rounded up to 128, which is 80 in hex.
  EXPECT_EQ(line->attributes.at("stroke"), "#008000");
}

TEST(SvgCanvasTest, WidthsByCellsAndSqueezedText) {
  std::ostringstream out;
  SvgCanvas canvas(out, 100, 100);
  EXPECT_EQ(canvas.textWidth("ab", 10), 10);
  EXPECT_EQ(canvas.textWidth("東京", 10), 20);
  EXPECT_EQ(canvas.textWidth("ｶﾅ", 10), 10);  // half-width katakana
  // Six cells at size 10 are 30 wide, more than the limit of 20, so this text is squeezed.
  canvas.text(0, 10, "東京駅", {10, {}, Anchor::start, 0, false, 20});
  // Exactly 20 wide: only text wider than its limit gets a textLength.
  canvas.text(0, 20, "東京", {10, {}, Anchor::start, 0, false, 20});
  ASSERT_TRUE(canvas.finish());
  SvgElement svg = parseSvg(out.str());
  std::vector<const SvgElement*> texts = svg.elements("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->attributes.at("textLength"), "20");
  EXPECT_EQ(texts[1]->attributes.count("textLength"), 0u);  // fits as it is
}

}  // namespace
}  // namespace senrok::pages
