/*
 * Writes values through masks and compares the result with fixed strings or with a second
 * calculation. The table and the short calls pin the padding, sign, grouping and overflow rules,
 * while a random sweep strips the padding and checks the rounding against referenceRounding. The
 * last tests reuse one Mask and expect a throw when a value's kind does not fit its field.
 */
#include "text/mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "base/error.h"

namespace senrok {
namespace {

// The value is a float even where the table shows a whole number, so these cases go through
// MaskValue(float); {5, 7} further down takes the int constructor.
struct MaskCase {
  const char* mask;
  float value;
  const char* expected;
};

TEST(MaskTest, NumbersInTheMasksInUse) {
  const MaskCase cases[] = {
      {"####.#km  ", 3.25f, "   3.3km  "},  // halves away from zero
      {"####.#km  ", 5.0f, "   5.0km  "},
      {"####.#km  ", 0.0f, "   0.0km  "},
      {"####.#km  ", 0.05f, "   0.1km  "},  // 0.0500000007... rounds up
      {"####.#km  ", 0.35f, "   0.3km  "},  // 0.3499999940... stays
      {"####.#km  ", 552.6f, " 552.6km  "},
      {"####.#km  ", 1234.5f, "1234.5km  "},
      {"####.#km  ", 9999.96f, "%10000.0km  "},
      {"####.#km  ", 10000.0f, "%10000.0km  "},
      {"##,###", 1234, " 1,234"},
      {"##,###", 890, "   890"},
      {"##,###", 12340, "12,340"},
      {"##,###", 180, "   180"},
      {"##,###", 123456, "%123,456"},
      {"###", 176, "176"},
      {"###", 5, "  5"},
      {"###", 1000, "%1000"},
      {"###", -5, " -5"},
      {"###", 2.5f, "  3"},   // the mask rounds halves away from zero
      {"#.#", -0.5f, "-.5"},  // no position left for the 0
      {"##.#", -0.5f, "-0.5"},
      {".##", 0.5f, ".50"},
      {"##-", -5, " 5-"},
      {"##-", 5, " 5 "},
      {"##,", 12, "12,"},  // a comma after the field is literal
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(writeMask(c.mask, {c.value}), c.expected) << c.mask << " " << c.value;
  }
}

TEST(MaskTest, SeveralValuesAndTexts) {
  EXPECT_EQ(writeMask(kTimeMask, {5, 7}), " 5: 7");
  EXPECT_EQ(writeMask(kTimeMask, {100, 0}), "%100: 0");
  Text name = "\x8d\x62";  // 甲
  EXPECT_EQ(writeMask(kBlockMask, {7, name}), "( 7:\x8d\x62)");
  // MaskValue keeps only a pointer to the Text; this temporary lives until the end of the full
  // expression and so outlasts the call.
  EXPECT_EQ(writeMask(kBlockMask, {0, Text()}), "( 0:)");
  // The "_" keeps the "-" literal; straight after "##" it would otherwise be the place of the
  // sign.
  EXPECT_EQ(writeMask(kStationRowMask, {1, 2, 366.0f}), " 1- 2: 366.0km ");
  EXPECT_EQ(writeMask(kStationRowMask, {12, 30, 0.4f}), "12-30:   0.4km ");
}

TEST(MaskTest, MaskStartsAgainAndUnreachedFieldsAreNotWritten) {
  EXPECT_EQ(writeMask("<##>", {1, 2}), "< 1>< 2>");
  // Writing stops where the second field begins, so " b" is written and " c" is not.
  EXPECT_EQ(writeMask("a## b## c", {1}), "a 1 b");
  EXPECT_EQ(writeMask("no field", {1}), "no field");
  // A two-byte character is literal even when its second byte is "@" or "#".
  EXPECT_EQ(writeMask("\x81\x40##", {3}), "\x81\x40 3");
  EXPECT_EQ(writeMask("\x82\x40@", {Text("x")}), "\x82\x40x");
}

// The exact decimal expansion cut at `decimals` places, halves away from
// zero, worked out digit by digit from a long printf expansion.
std::string referenceRounding(float value, int decimals) {
  char buffer[512];
  // A finite float has at most 149 binary places, hence at most 149 decimals, so 170 show it
  // exactly and printf rounds nothing itself.
  std::snprintf(buffer, sizeof buffer, "%.170f", static_cast<double>(std::fabs(value)));
  std::string text(buffer);
  size_t point = text.find('.');
  // Without the point a carry can run from the decimals into the whole part: 9.96 at one decimal
  // gives "99", the next digit 6 turns that into "100", and splitting from the end reads 10.0.
  std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
  if (text[point + 1 + decimals] >= '5') {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k < 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[k];
  }
  std::string whole = digits.substr(0, digits.size() - decimals);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  // The sign is that of the value before rounding, so -0.25 without decimals is expected as "-0".
  return (value < 0 ? "-" : "") + whole +
         (decimals ? "." + digits.substr(digits.size() - decimals) : "");
}

TEST(MaskTest, RoundingMatchesTheExactExpansion) {
  std::mt19937 rng(7);
  // The values drawn stay below 2^23 in size, seven digits and a sign, so eleven positions hold
  // them and no "%" appears.
  const char* masks[] = {"###########", "###########.#", "###########.###", "###########.######"};
  for (int i = 0; i < 20000; ++i) {
    // Values of every scale, and halfway cases such as k + 0.5 and k/4.
    float value = i % 3 == 0 ? static_cast<float>(static_cast<int>(rng() % 20001) - 10000) / 4.0f
                             : std::ldexp(static_cast<float>(rng() % 16777216),
                                          static_cast<int>(rng() % 40) - 40);
    int which = i % 4;
    int decimals = which == 0 ? 0 : which == 1 ? 1 : which == 2 ? 3 : 6;
    std::string written = writeMask(masks[which], {value});
    std::string trimmed = written.substr(written.find_first_not_of(' '));
    ASSERT_EQ(trimmed, referenceRounding(value, decimals)) << value << " " << decimals;
  }
}

TEST(MaskTest, OneCutMaskServesEveryWriteAndAppends) {
  Mask distance(kDistanceMask);
  Text out = "a";
  distance.write(out, {12.25f});
  distance.write(out, {-3.0f, 1.5f});
  EXPECT_EQ(out, "a  12.3km    -3.0km     1.5km  ");
  EXPECT_EQ(out.substr(1),
            writeMask(kDistanceMask, {12.25f}) + writeMask(kDistanceMask, {-3.0f, 1.5f}));
}

TEST(MaskTest, TypeMismatch) {
  EXPECT_THROW(writeMask("@", {1}), SenrokError);
  Text t = "x";
  EXPECT_THROW(writeMask("##", {t}), SenrokError);
}

}  // namespace
}  // namespace senrok
