#include "common/item_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/error.h"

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
  EXPECT_EQ(textItems("a\r\n\r\nb\x1a" "c", 4), (Items{"a", "", "b", "!"}));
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
  EXPECT_EQ(typedLineItem("\x81\x40" "a"), "\x81\x40" "a");
  // A Ctrl-Z ends a file, not a typed line (found by fuzzing: it threw).
  EXPECT_EQ(typedLineItem("\x1a 4c"), "\x1a 4c");
}

}  // namespace
}  // namespace senrok
