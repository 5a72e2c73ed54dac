/*
 * Runs CachedDictionary several times over one folder and counts how often the dictionary behind
 * it is asked. Each run() builds a new object whose destructor saves the readings, so a later run
 * shows what the file kept. The identity in inner_.id decides whether that file is used.
 */
#include "platform/cached_dictionary.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "support/fixed_dictionary.h"
#include "support/temp_folder.h"

namespace senrok {
namespace {

class CachedDictionaryTest : public ::testing::Test {
 protected:
  // The identity must not be empty, or nothing would be kept.
  void SetUp() override { inner_.id = "dictionary 1"; }

  // One run: reads the names and ends; how often the dictionary was asked.
  int run(const std::vector<std::string>& names) {
    inner_.asked = 0;
    CachedDictionary cached(inner_, dir_ + "/cache/senrok");
    for (const std::string& name : names) {
      // 博多 has no entry in the fixed readings, so [] gives it an empty list to compare with.
      EXPECT_EQ(cached.readingsOf(name), inner_.readings[name]) << name;
    }
    return inner_.asked;
  }

  TempFolder folder_{"senrok-cache"};
  std::string dir_ = folder_.path();
  FixedDictionary inner_{
      {{"東京", {"とうきょう"}}, {"川内", {"せんだい", "かわうち"}}, {"諫早", {}}}};
};

TEST_F(CachedDictionaryTest, EachNameIsReadOnceAcrossRunsWhileTheDictionaryStaysTheSame) {
  EXPECT_EQ(run({"東京", "川内", "諫早"}), 3);
  // 諫早 has no readings, yet its name alone on a line is enough to spare a second question.
  EXPECT_EQ(run({"東京", "川内", "諫早"}), 0);  // all from the file, none read at all
  // Adding 博多 rewrites the file together with the names loaded from it.
  EXPECT_EQ(run({"東京", "博多"}), 1);
  EXPECT_EQ(run({"博多"}), 0);
  inner_.id = "dictionary 2";  // another dictionary: the readings kept are not its own
  EXPECT_EQ(run({"東京", "博多"}), 2);
}

TEST_F(CachedDictionaryTest, NothingIsKeptWithoutADirectoryOrForReadingsNotWorthIt) {
  EXPECT_EQ(cacheDirectory(std::nullopt, "/home/u"), "/home/u/.cache/senrok");
  EXPECT_EQ(cacheDirectory("/c", "/home/u"), "/c/senrok");
  EXPECT_EQ(cacheDirectory("relative", "also"), std::nullopt);
  // Without an identity load() reads nothing and no reading is stored, so both runs ask.
  inner_.id = "";
  EXPECT_EQ(run({"東京"}), 1);
  EXPECT_EQ(run({"東京"}), 1);
  {
    inner_.id = "dictionary 1";
    // The inner block ends this object before the next run, so its destructor has had its chance
    // to save. With no directory save() returns at once, and the next run has to ask again.
    CachedDictionary nowhere(inner_, std::nullopt);
    nowhere.readingsOf("東京");
  }
  EXPECT_EQ(run({"東京"}), 1);
}

TEST_F(CachedDictionaryTest, AFileOfAnotherKindIsReadAgainFromTheDictionary) {
  ASSERT_TRUE(std::filesystem::create_directories(dir_ + "/cache/senrok"));
  // The first line is not the expected heading, so the wrong reading below it must not be used.
  // The temporary stream closes at the end of the statement, before run() reads the file.
  std::ofstream(dir_ + "/cache/senrok/readings") << "something else\n東京\tちがう\n";
  EXPECT_EQ(run({"東京"}), 1);
  // The run before replaced the foreign file with a proper one.
  EXPECT_EQ(run({"東京"}), 0);
}

}  // namespace
}  // namespace senrok
