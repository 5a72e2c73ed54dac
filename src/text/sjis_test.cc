#include "text/sjis.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>

namespace senrok {
namespace {

// The C library's CP932 converter, which the table must agree with.
class Iconv {
 public:
  Iconv() : cd_(iconv_open("UTF-32LE", "CP932")) {}
  ~Iconv() { iconv_close(cd_); }

  // The characters of all of `sjis`, or nothing when iconv refuses any of it.
  std::optional<std::u32string> decode(std::string_view sjis) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(sjis.data());
    size_t srcLeft = sjis.size();
    char32_t buffer[8];
    char* dst = reinterpret_cast<char*>(buffer);
    size_t dstLeft = sizeof buffer;
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) {
      return std::nullopt;
    }
    return std::u32string(buffer, (sizeof buffer - dstLeft) / sizeof(char32_t));
  }

  // The longest valid start of `sjis` as UTF-8; the number of bytes used.
  size_t convertPrefix(std::string_view sjis, std::string& out) {
    iconv_t toUtf8 = iconv_open("UTF-8", "CP932");
    char* src = const_cast<char*>(sjis.data());
    size_t srcLeft = sjis.size();
    std::string buffer(sjis.size() * 3 + 8, '\0');
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    iconv(toUtf8, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer.data(), buffer.size() - dstLeft);
    iconv_close(toUtf8);
    return sjis.size() - srcLeft;
  }

 private:
  iconv_t cd_;
};

// The decoding as iconv alone gives it: convert up to the next ornament
// (found walking whole characters) and, at a sequence iconv refuses, one
// U+FFFD and a fresh start one byte further on. Quadratic; small texts only.
std::string referenceDecoding(std::string_view sjis) {
  Iconv converter;
  std::string out;
  while (!sjis.empty()) {
    size_t ornament = std::string_view::npos;
    for (size_t i = 0; i < sjis.size(); ++i) {
      if (isLeadByte(static_cast<unsigned char>(sjis[i]))) {
        if (sjis.substr(i, 2) == "\x86\xA2") {
          ornament = i;
          break;
        }
        ++i;
      }
    }
    std::string_view piece = sjis.substr(0, ornament);
    size_t used = converter.convertPrefix(piece, out);
    if (used < piece.size()) {
      out += "\xEF\xBF\xBD";
      sjis.remove_prefix(used + 1);
      continue;
    }
    sjis.remove_prefix(piece.size());
    if (!sjis.empty()) {
      out += "\xE3\x80\x93";
      sjis.remove_prefix(2);
    }
  }
  return out;
}

TEST(SjisTable, AgreesWithIconvOnEveryOneAndTwoByteCode) {
  Iconv converter;
  int characters = 0;
  for (int b = 0; b < 256; ++b) {
    char one = static_cast<char>(b);
    std::optional<std::u32string> expected = converter.decode(std::string_view(&one, 1));
    char32_t got = sjisSingleByte(static_cast<unsigned char>(b));
    ASSERT_EQ(got == kNotShiftJis ? std::u32string() : std::u32string(1, got),
              expected.value_or(std::u32string()))
        << "byte " << b;
    if (got != kNotShiftJis) continue;
    for (int t = 0; t < 256; ++t) {
      char two[2] = {one, static_cast<char>(t)};
      expected = converter.decode(std::string_view(two, 2));
      // A valid lead with a one-byte character after it is two characters.
      if (expected && expected->size() != 1) expected.reset();
      char32_t pair = sjisDoubleByte(static_cast<unsigned char>(b), static_cast<unsigned char>(t));
      ASSERT_EQ(pair == kNotShiftJis ? std::u32string() : std::u32string(1, pair),
                expected.value_or(std::u32string()))
          << "bytes " << b << " " << t;
      characters += pair != kNotShiftJis;
    }
  }
  EXPECT_GT(characters, 9000);
}

TEST(Utf8ToSjis, AsciiComesThroughAsIconvGivesIt) {
  // ASCII is taken as it is, without the converter.
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  iconv_t toSjis = iconv_open("CP932", "UTF-8");
  std::string converted(ascii.size(), '\0');
  char* src = ascii.data();
  char* dst = converted.data();
  size_t srcLeft = ascii.size(), dstLeft = converted.size();
  ASSERT_NE(iconv(toSjis, &src, &srcLeft, &dst, &dstLeft), static_cast<size_t>(-1));
  iconv_close(toSjis);
  EXPECT_EQ(converted, ascii);
  EXPECT_EQ(utf8ToSjis(ascii), ascii);
}

// UTF-8 to CP932 as iconv gives it, or nothing where it refuses any of it.
std::optional<std::string> iconvToSjis(std::string_view utf8) {
  iconv_t toSjis = iconv_open("CP932", "UTF-8");
  char* src = const_cast<char*>(utf8.data());
  size_t srcLeft = utf8.size();
  std::string out(utf8.size() * 2 + 8, '\0');
  char* dst = out.data();
  size_t dstLeft = out.size();
  size_t rc = iconv(toSjis, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(toSjis);
  if (rc == static_cast<size_t>(-1) || srcLeft != 0) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

// Every character of the basic plane, one-way codes (U+00A5 to 0x5C) and
// all, and some beyond it, between ASCII.
TEST(Utf8ToSjis, EncodesEveryCharacterLikeIconv) {
  int encoded = 0;
  for (char32_t c = 0x80; c < 0x10100; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string text = "a" + utf8Of(c) + "b";
    std::optional<Text> got = utf8ToSjis(text);
    ASSERT_EQ(got, iconvToSjis(text)) << "U+" << std::hex << static_cast<uint32_t>(c);
    encoded += got.has_value();
  }
  EXPECT_EQ(encoded, kSjisCharacterCount);
}

// Sequences that are not well-formed UTF-8 are refused, as iconv refuses
// them: the named ones and random strings of the bytes that matter.
TEST(Utf8ToSjis, RefusesWhatIconvRefuses) {
  const char* const cases[] = {"\x80",
                               "\xBF",
                               "\xC0\x80",
                               "\xC1\xBF",
                               "\xE0\x80\x80",
                               "\xE0\x9F\xBF",
                               "\xED\xA0\x80",
                               "\xED\xBF\xBF",
                               "\xF0\x80\x80\x80",
                               "\xF4\x90\x80\x80",
                               "\xF5\x80\x80\x80",
                               "\xFF",
                               "\xE6\x9D",
                               "\xE6",
                               "\xE6\x9D\xB1\xE4",
                               "\xE6\x9D\x41",
                               "\xC3",
                               "\xC3\x28"};
  for (const char* c : cases) {
    EXPECT_EQ(utf8ToSjis(c), iconvToSjis(c)) << testing::PrintToString(std::string(c));
    EXPECT_FALSE(utf8ToSjis(c).has_value()) << testing::PrintToString(std::string(c));
  }
  const unsigned char alphabet[] = {0x41, 0x00, 0x80, 0xBF, 0xC2, 0xC3, 0xA5, 0xE6, 0x9D,
                                    0xB1, 0xED, 0xA0, 0xF0, 0x9F, 0xF4, 0x8F, 0xE2, 0x80};
  std::mt19937 rng(11);
  for (int n = 0; n < 20000; ++n) {
    std::string text(std::uniform_int_distribution<size_t>(1, 8)(rng), '\0');
    for (char& c : text) c = static_cast<char>(alphabet[rng() % sizeof alphabet]);
    ASSERT_EQ(utf8ToSjis(text), iconvToSjis(text)) << testing::PrintToString(text);
  }
}

TEST(SjisToUtf8, DecodesLikeIconvAroundBadBytesAndTheOrnament) {
  struct Case {
    const char* sjis;
    const char* utf8;
  } cases[] = {
      {"\x93\x8C\x8B\x9E", "東京"},
      {"\x86\xA2\x86\xA2", "〓〓"},
      {"\x81\x86\xA2", "≧｢"},              // 0x86 is the trail of 0x8186 here
      {"\x85\x86\xA2", "\xEF\xBF\xBD〓"},  // 0x8586 is no character
      {"\x81\x20\x86\xA2", "\xEF\xBF\xBD 〓"},
      {"\x80\xA0\xFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"A\x93", "A\xEF\xBF\xBD"},  // a lead at the end
      {"\xB1\x5C\x7E", "ｱ\\~"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sjisToUtf8(c.sjis), c.utf8) << c.utf8;
    EXPECT_EQ(referenceDecoding(c.sjis), c.utf8) << c.utf8;
  }
  // Random texts of the bytes that matter: leads, trails, the ornament's
  // halves, bytes that begin nothing, ASCII.
  const unsigned char alphabet[] = {0x86, 0xA2, 0x81, 0x85, 0x93, 0x8C, 0xE0, 0xFC, 0x40,
                                    0x7F, 0x80, 0xA0, 0xFD, 0x20, 0x41, 0x1E, 0x00, 0xB1};
  std::mt19937 rng(7);
  for (int n = 0; n < 3000; ++n) {
    std::string text(std::uniform_int_distribution<size_t>(0, 12)(rng), '\0');
    for (char& c : text) c = static_cast<char>(alphabet[rng() % sizeof alphabet]);
    ASSERT_EQ(sjisToUtf8(text), referenceDecoding(text)) << testing::PrintToString(text);
  }
}

// Every lead byte with every byte after it, between ASCII, through each
// way the decoder takes (three-byte and two-byte UTF-8 forms, the ornament,
// trails out of range, leads at the end).
TEST(SjisToUtf8, DecodesEveryLeadAndFollowerLikeIconv) {
  for (int b = 0x80; b < 256; ++b) {
    for (int t = 0; t < 256; ++t) {
      std::string text = {'A', static_cast<char>(b), static_cast<char>(t), 'Z',
                          static_cast<char>(b)};
      ASSERT_EQ(sjisToUtf8(text), referenceDecoding(text)) << "bytes " << b << " " << t;
    }
  }
}

// A long text is given exactly the room it takes: its last character, of
// whichever length, still comes out whole.
TEST(SjisToUtf8, ALongTextEndsWithItsLastCharacter) {
  for (const char* last : {"\x81\x98", "\x93\x8C", "\x86\xA2", "\xB1", "A", "\x93"}) {
    std::string text(5000, 'x');
    text += last;
    ASSERT_EQ(sjisToUtf8(text), referenceDecoding(text))
        << testing::PrintToString(std::string(last));
    std::string appended = "pre";
    appendSjisAsUtf8(appended, text);
    EXPECT_EQ(appended, "pre" + referenceDecoding(text));
  }
}

TEST(SjisToUtf8, ALongBadTextIsOneReplacementPerByte) {
  // Each bad byte once sent a search for the ornament through all the rest;
  // BM_DecodeBadBytes shows the time growing with the length, not with its
  // square.
  std::string text(200000, '\x80');
  std::string utf8 = sjisToUtf8(text);
  ASSERT_EQ(utf8.size(), 3u * text.size());
  EXPECT_EQ(utf8.substr(utf8.size() - 3), sjisToUtf8("\x80"));
}

}  // namespace
}  // namespace senrok
