// The readings of the bundled sample's stations against a list written by
// hand: MeCab with IPAdic as installed, with and without the sample's
// readings file.
#include <gtest/gtest.h>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "data/readings_file.h"
#include "data/station_names.h"
#include "data/station_readings.h"
#include "platform/disk_files.h"
#include "platform/mecab_dictionary.h"
#include "support/file_bytes.h"
#include "text/sjis.h"

namespace senrok {
namespace {

struct HandReading {
  std::string name, reading;
};

// Each line splits at its first tab, with nothing trimmed on either side. Empty lines, lines that
// begin with '#' and lines without a tab are passed over. A last line without a newline still
// counts: its end is then the size of the text, and the next start lies beyond it, which ends the
// loop.
std::vector<HandReading> handReadings() {
  std::vector<HandReading> out;
  std::string bytes = fileBytes(std::string(SENROK_SOURCE_DIR) + "/tests/data/sample_readings.tsv");
  for (size_t start = 0, end; start < bytes.size(); start = end + 1) {
    end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    out.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return out;
}

class ReadingAgreementTest : public ::testing::Test {
 protected:
  // A skip here also keeps the test's body from running, so the tests may ask the dictionary
  // without checking for it again.
  void SetUp() override {
    if (!dictionary.available()) GTEST_SKIP() << "MeCab with IPAdic is not installed";
    RailwayTables tables;
    fillBuiltinTables(tables);
    parseRouteData(tables, fileBytes(examples + "SENROK.DAT"));
    names = stationNamesOf(tables);
    known = handReadings();
  }

  // For each name of the hand-made list: its readings as the program has them.
  std::vector<std::vector<std::string>> readingsWith(const ReadingsFile& file) {
    // The names go in the order of the hand-made list, and the tests rely on the result keeping
    // it: readings[i] is compared with known[i].
    std::vector<Text> listed;
    for (const HandReading& k : known) listed.push_back(sj(k.name));
    return stationReadings(listed, file, dictionary);
  }

  std::string examples = std::string(SENROK_SOURCE_DIR) + "/examples/";
  MecabDictionary dictionary;
  std::vector<Text> names;
  std::vector<HandReading> known;
};

TEST_F(ReadingAgreementTest, TheListCoversEveryStationOfTheSample) {
  ASSERT_EQ(known.size(), names.size());
  for (const HandReading& k : known) {
    EXPECT_NE(std::find(names.begin(), names.end(), sj(k.name)), names.end()) << k.name;
  }
}

TEST_F(ReadingAgreementTest, WithTheReadingsFileEveryStationReadsFirstAsWrittenByHand) {
  DiskFiles files;
  std::vector<std::vector<std::string>> readings = readingsWith(readReadingsFile(examples, files));
  for (size_t i = 0; i < known.size(); ++i) {
    // This must stop the test, since front() of an empty list is undefined.
    ASSERT_FALSE(readings[i].empty()) << known[i].name;
    EXPECT_EQ(readings[i].front(), known[i].reading) << known[i].name;
  }
}

TEST_F(ReadingAgreementTest, TheDictionaryAloneHoldsNearlyEveryReading) {
  std::vector<std::vector<std::string>> readings = readingsWith(ReadingsFile{});
  // held counts a name whose written reading is anywhere among its candidates, first only one
  // where it leads. The share is compared in whole numbers: for 278 names the bound is 26410, so
  // 265 held pass and 264 do not.
  size_t held = 0, first = 0;
  for (size_t i = 0; i < known.size(); ++i) {
    const std::vector<std::string>& r = readings[i];
    held += std::find(r.begin(), r.end(), known[i].reading) != r.end();
    first += !r.empty() && r.front() == known[i].reading;
  }
  RecordProperty("held", static_cast<int>(held));
  RecordProperty("first", static_cast<int>(first));
  // 275 and 247 of 278 when this was written: the few best readings mend
  // most of what the best alone reads wrong.
  EXPECT_GE(held * 100, known.size() * 95) << held << " of " << known.size();
  // A leading reading is also a held one, so first can at most equal held. Equality fails here, as
  // the further candidates would then add nothing.
  EXPECT_GT(held, first);
}

TEST_F(ReadingAgreementTest, ASmallKeInANameReadsGa) {
  // The dictionary is asked directly, without a readings file. Only the beginning is compared, so
  // the reading of the last character is left open.
  std::vector<std::string> readings = dictionary.readingsOf("尼ヶ坂");
  ASSERT_FALSE(readings.empty());
  EXPECT_TRUE(readings.front().starts_with("あまが")) << readings.front();
}

}  // namespace
}  // namespace senrok
