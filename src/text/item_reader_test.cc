#include "text/item_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/error.h"

namespace senrok {
namespace {

// Every text item of the data, or "!" for the error that ends it.
std::vector<std::string> textItems(std::string_view data, int count) {
  ItemReader reader(data);
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) {
    try {
      items.push_back(reader.readText());
    } catch (const SenrokError& e) {
      EXPECT_EQ(e.number(), kInputPastEnd);
      items.push_back("!");
      break;
    }
  }
  return items;
}

using Items = std::vector<std::string>;

TEST(ItemReaderTest, TextItems) {
  EXPECT_EQ(textItems("  a b  ,c\r\nd", 4), (Items{"a b", "c", "d", "!"}));
  EXPECT_EQ(textItems("a,,b,\r\nc", 5), (Items{"a", "", "b", "", "c"}));
  EXPECT_EQ(textItems("\" x, y \"  ,z", 2), (Items{" x, y ", "z"}));
  EXPECT_EQ(textItems("\"a\"\r\nb", 2), (Items{"a", "b"}));
  EXPECT_EQ(textItems("\"open", 2), (Items{"open", "!"}));
  // A lone CR or a lone LF ends a line too.
  EXPECT_EQ(textItems("a\rb\nc\r\n", 4), (Items{"a", "b", "c", "!"}));
  // An empty line is an empty item; a Ctrl-Z ends the data.
  EXPECT_EQ(textItems("a\r\n\r\nb\x1a"
                      "c",
                      4),
            (Items{"a", "", "b", "!"}));
  // Blanks only: nothing left to read.
  EXPECT_EQ(textItems("   ", 1), (Items{"!"}));
}

TEST(ItemReaderTest, NumbersEndAtBlanksAndMixWithText) {
  ItemReader reader("12 34,5.5\r\n-7 , x");
  EXPECT_EQ(reader.readWhole(), 12);
  EXPECT_EQ(reader.readWhole(), 34);
  EXPECT_EQ(reader.readReal(), 5.5f);
  EXPECT_EQ(reader.readWhole(), -7);
  EXPECT_EQ(reader.readText(), "x");
  EXPECT_THROW(reader.readWhole(), SenrokError);
}

// What the C library makes of a number's text, D taken as E: the value a
// real item must have, bit for bit, or nullopt for one out of range.
std::optional<float> cReal(std::string text) {
  for (char& c : text) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  float value = std::strtof(text.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

TEST(ItemReaderTest, RealsAreTheCLibrarysValuesToTheBit) {
  std::vector<std::string> texts = {
      "0",
      "-0",
      "+.5",
      "5.",
      "1.e5",
      "1D2",
      "-2.5d-3",
      "0.1",
      "3.14159265358979323846",
      "16777217",                    // halfway between two floats: the even one
      "16777219",                    // halfway: the even one is above
      "0.000000059604644775390625",  // exactly 2^-24
      "3.4028235e38",
      "3.40282356e38",
      "3.4028236e38",
      "1e39",
      "-1E39",  // the largest float, then beyond
      "1.4e-45",
      "7.0064923216240862e-46",
      "7.1e-46",
      "1e-50",
      "-1e-50",  // the smallest, then below
      "1.17549435e-38",
      "1.1754942e-38",  // the smallest normal, and a subnormal
      "000000000000000000000000012.5000000000000000000000000000000000001",
  };
  std::mt19937 random(11);
  auto digits = [&](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::string(random() % 3 == 0   ? "-"
                                   : random() % 5 == 0 ? "+"
                                                       : "") +
                       digits(random() % 12);
    if (random() % 2 == 0) text += "." + digits(random() % 12);
    if (text.find_first_of("0123456789") == std::string::npos) text += "7";
    if (random() % 2 == 0) {
      text += "EeDd"[random() % 4];
      text += random() % 2 == 0 ? "-" : random() % 3 == 0 ? "+" : "";
      text += std::to_string(random() % 50);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::string data = text + "\r\n";  // the reader keeps a view of it
    ItemReader reader(data);
    std::optional<float> expected = cReal(text);
    if (!expected) {
      EXPECT_THROW(reader.readReal(), SenrokError);
      continue;
    }
    float value = reader.readReal();
    EXPECT_EQ(std::memcmp(&value, &*expected, sizeof value), 0)
        << value << " against " << *expected;
  }
}

TEST(ItemReaderTest, WholeNumbersAreTheNearestToTheCLibrarysValue) {
  const std::pair<std::string, int> cases[] = {
      {"2.5", 2},           {"3.5", 4},
      {"-2.5", -2},         {"32767.4999999", 32767},
      {"-32768.5", -32768}, {"2.50000000000000000001", 2} /* read as 2.5 first */,
      {"1D3", 1000},        {"+0.5e1", 5},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::string data = text + "\r\n";  // the reader keeps a view of it
    ItemReader reader(data);
    EXPECT_EQ(reader.readWhole(), expected);
  }
  for (std::string text : {"32767.5", "-32768.500001", "1e300", "1e400"}) {
    SCOPED_TRACE(text);
    std::string data = text + "\r\n";  // the reader keeps a view of it
    ItemReader reader(data);
    EXPECT_THROW(reader.readWhole(), SenrokError);
  }
}

TEST(ItemReaderTest, WhereEachItemStartsAndTheBytesItHas) {
  ItemReader reader("  a b  ,\"q, r\" ,x1 \r\n 7");
  struct Expected {
    size_t start;
    std::string_view bytes;
  };
  std::vector<Expected> seen;
  reader.readText();
  seen.push_back({reader.itemStart(), reader.itemBytes()});
  reader.readText();
  seen.push_back({reader.itemStart(), reader.itemBytes()});
  EXPECT_THROW(reader.readWhole(), SenrokError);  // the failed item is still told
  seen.push_back({reader.itemStart(), reader.itemBytes()});
  EXPECT_EQ(reader.readWhole(), 7);
  seen.push_back({reader.itemStart(), reader.itemBytes()});
  EXPECT_THROW(reader.readText(), SenrokError);
  seen.push_back({reader.itemStart(), reader.itemBytes()});
  const Expected expected[] = {{2, "a b"}, {8, "\"q, r\""}, {16, "x1"}, {22, "7"}, {23, ""}};
  ASSERT_EQ(seen.size(), std::size(expected));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].start, expected[i].start) << i;
    EXPECT_EQ(seen[i].bytes, expected[i].bytes) << i;
  }
  // Reading again from an item's start reads it again.
  reader.restartAt(16);
  EXPECT_EQ(reader.readText(), "x1");
}

TEST(ItemReaderTest, TypedLines) {
  EXPECT_EQ(typedLineItem("  kekka  "), "kekka");
  EXPECT_EQ(typedLineItem(""), "");
  EXPECT_EQ(typedLineItem("   "), "");
  EXPECT_EQ(typedLineItem("\"a,b\""), "a,b");
  EXPECT_EQ(typedLineItem("\" a \""), " a ");
  EXPECT_EQ(typedLineItem("a,b"), std::nullopt);
  EXPECT_EQ(typedLineItem("\"a\",b"), std::nullopt);
  // A full-width blank is no blank of the item rules: it stays.
  EXPECT_EQ(typedLineItem("\x81\x40"
                          "a"),
            "\x81\x40"
            "a");
  // A Ctrl-Z ends a file, not a typed line (found by fuzzing: it threw).
  EXPECT_EQ(typedLineItem("\x1a 4c"), "\x1a 4c");
}

}  // namespace
}  // namespace senrok
