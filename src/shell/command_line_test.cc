#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "text/sjis.h"

namespace senrok {
namespace {

TEST(CommandLineTest, TailAndSwitches) {
  CommandLine a = parseCommandLine({"/u", "/k"});
  EXPECT_EQ(a.tail, "/U /K");
  EXPECT_TRUE(a.fareEnabled);
  EXPECT_TRUE(a.blackBackground);
  EXPECT_EQ(a.action, BatchAction::none);

  // Batch options are taken out before the tail is formed; the name after
  // /D is in capitals and switches inside it count too.
  CommandLine b = parseCommandLine({"--query", "東京", "大阪", "/Dmy/uk.dat", "--sjis"});
  EXPECT_EQ(b.action, BatchAction::query);
  EXPECT_EQ(b.departureUtf8, "東京");
  EXPECT_EQ(b.arrivalUtf8, "大阪");
  EXPECT_TRUE(b.sjisOutput);
  EXPECT_EQ(b.tail, "/DMY/UK.DAT");
  EXPECT_TRUE(b.fareEnabled);
  EXPECT_FALSE(b.blackBackground);

  // Leading blanks go; a kanji's second byte is not a letter to capitalise.
  CommandLine c = parseCommandLine({"  /d", "ソ"});  // ソ is 0x83 0x5C
  EXPECT_EQ(c.tail, "/D " + sj("ソ"));
  EXPECT_TRUE(parseCommandLine({}).tail.empty());
}

TEST(CommandLineTest, DrawingOptionsTakeTheirNamesOutOfTheTail) {
  CommandLine lines = parseCommandLine({"/u", "--draw-lines", "/tmp/a b.svg", "/Dx.dat"});
  EXPECT_EQ(lines.action, BatchAction::drawLines);
  EXPECT_EQ(lines.drawingPath, "/tmp/a b.svg");
  EXPECT_EQ(lines.tail, "/U /DX.DAT");
  CommandLine journey = parseCommandLine({"--draw-journey", "東京", "大阪", "j.pdf"});
  EXPECT_EQ(journey.action, BatchAction::drawJourney);
  EXPECT_EQ(journey.departureUtf8, "東京");
  EXPECT_EQ(journey.arrivalUtf8, "大阪");
  EXPECT_EQ(journey.drawingPath, "j.pdf");
  EXPECT_TRUE(journey.tail.empty());
  EXPECT_NE(parseCommandLine({"--draw-journey", "東京", "大阪"}).error, "");
}

TEST(CommandLineTest, AWordThatIsNoSwitchIsAnOperandTooManyInABatchRun) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--query", "東京", "大阪", "新潟"}, "unexpected operand \"新潟\""},
      {{"--sweep", "extra", "/U"}, "unexpected operand \"extra\""},
      {{"--query", "東京", "大阪", "/u", "/Dmy", "file.dat"}, ""},  // the name after /D
      {{"--list", "/D", "kansai.dat"}, ""},
      {{"--list", "x/k"}, ""},               // switches are found anywhere in a word
      {{"words", "of", "the", "tail"}, ""},  // the interactive program takes any tail
  };
  for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args.back();
}

TEST(CommandLineTest, ChangesFromThreeToSixWithAQueryOrTheSweep) {
  EXPECT_EQ(parseCommandLine({"--query", "大阪", "札幌", "--changes", "3"}).changes, 3);
  CommandLine sweep = parseCommandLine({"--changes", "6", "--sweep", "--json", "/U"});
  EXPECT_EQ(sweep.changes, 6);
  EXPECT_EQ(sweep.error, "");
  EXPECT_EQ(sweep.tail, "/U");
  EXPECT_EQ(parseCommandLine({"--sweep"}).changes, 0);
  for (const char* n : {"2", "7", "03", "4x", "", "-4"}) {
    EXPECT_NE(parseCommandLine({"--sweep", "--changes", n}).error, "") << n;
  }
  EXPECT_NE(parseCommandLine({"--sweep", "--changes"}).error, "");
  EXPECT_NE(parseCommandLine({"--list", "--changes", "4"}).error, "");
  EXPECT_NE(parseCommandLine({"--changes", "4"}).error, "");  // not on the terminal
}

TEST(CommandLineTest, UsageErrors) {
  EXPECT_NE(parseCommandLine({"--query", "東京"}).error, "");
  EXPECT_NE(parseCommandLine({"--sweep", "--list"}).error, "");
  EXPECT_NE(parseCommandLine({"--frobnicate"}).error, "");
  EXPECT_NE(parseCommandLine({"/D\xff"}).error, "");  // not UTF-8
  EXPECT_EQ(parseCommandLine({"--help"}).action, BatchAction::help);
}

}  // namespace
}  // namespace senrok
