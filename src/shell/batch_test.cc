// The batch interface on memory services: the data files, standard output
// and standard error in memory.
#include "shell/batch.h"

#include <gtest/gtest.h>

#include "search/journey_search.h"
#include "services/null_console.h"
#include "support/file_bytes.h"
#include "support/fixed_dictionary.h"
#include "support/memory_files.h"
#include "support/memory_stream.h"
#include "support/network.h"
#include "support/recording_sink.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// What a caller of the program would see: the exit status as a number, and the bytes of both
// streams.
struct Outcome {
  int status;
  std::string out, err;
};

// Each test starts with the small two-line network and no fare table. Streams and settings are new
// for every run, but the files and the dictionary last for the whole test, so a file added between
// two runs is seen by the later ones.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override { files_.add("/data/SENROK.DAT", sjisFile(kTwoLineNetwork)); }

  // Runs the batch interface with `args` and DAT set to /data.
  Outcome run(const std::vector<std::string>& args, const std::string& dat = "/data") {
    MemoryStream out, err;
    Settings settings;
    settings.dat = dat;
    ExitStatus status =
        runBatch(parseCommandLine(args), settings, {files_, out, err, &dictionary_});
    return Outcome{exitCode(status), out.bytes(), err.bytes()};
  }

  MemoryFiles files_;
  // 大阪 is given a reading other than おおさか, and 大坂 has that one instead, so a test can tell a
  // reading taken from the readings file from one taken here. 京都 has two readings, to show which
  // of them is printed.
  FixedDictionary dictionary_{{{"東京", {"とうきょう"}},
                               {"大阪", {"だいはん"}},
                               {"大坂", {"おおさか"}},
                               {"京都", {"きょうと", "けいと"}}}};
};

// The same query is made three ways: as UTF-8, as Shift-JIS, and by calling the search directly
// without the batch interface.
TEST_F(BatchTest, QueryAnswersInUtf8OrInTheBytesOfAResultFile) {
  Outcome r = run({"--query", "東京", "新大阪"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "東京－新大阪間\n"
            "＝＝＝　乗換なし　＝＝＝\n"
            "東海道新幹線ひかり号にて\n"
            "距離は 552.6km  所要時間は約 3: 8\n"
            "\n");
  Outcome s = run({"--sjis", "--query", "東京", "新大阪"});
  EXPECT_EQ(s.out, sjisFile(r.out));

  // Byte for byte what the destination of the same query receives.
  auto tables = loadNetwork(kTwoLineNetwork);
  // The direct search has a screen that discards everything, so the recorded bytes are those of
  // the output destination alone.
  NullScreen screen;
  NullBuzzer buzzer;
  RecordingDestination destination;
  Sink sink(screen, destination);
  JourneySearch(*tables).searchJourney(sj("東京"), sj("新大阪"), sink, buzzer);
  EXPECT_EQ(s.out, destination.bytes());

  // A pair without a connection is still an answer: status 0, with the heading, the not-found line
  // and the closing blank line.
  Outcome none = run({"--query", "東京", "品川"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "東京－品川間\n見つからない\n\n");
}

TEST_F(BatchTest, NamesAreTakenExactlyAsGiven) {
  // No trimming: " 東京" is no station.
  EXPECT_EQ(run({"--query", " 東京", "新大阪"}).out, " 東京－新大阪間\n見つからない\n\n");
}

TEST_F(BatchTest, RefusalsAndUsageErrors) {
  // This refusal comes from runAction after the command line was parsed, and it carries no
  // "senrok:" prefix.
  Outcome same = run({"--query", "東京", "東京"});
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(same.out, "");
  EXPECT_EQ(same.err, "発駅と着駅が同じでは意味がない\n");

  // In turn: a missing arrival, an unknown option, two actions at once, a character without a
  // Shift-JIS form, --json without an action, and four options that do not go together in three
  // pairings. All must give status 2, an empty standard output and some message.
  const std::vector<std::string> refused[] = {{"--query", "東京"},
                                              {"--bogus"},
                                              {"--list", "--sweep"},
                                              {"--query", "😀", "東京"},
                                              {"--json"},
                                              {"--version", "--json"},
                                              {"--list", "--json", "--sjis"},
                                              {"--check", "--sjis"}};
  for (const auto& args : refused) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_NE(r.err, "") << args[0];
  }
  // Help also works beside another option. The last argument labels a failure, since the first may
  // be only "/U".
  const std::vector<std::string> helps[] = {{"--help"}, {"-h"}, {"/U", "-h"}};
  for (const auto& args : helps) {
    Outcome help = run(args);
    EXPECT_EQ(help.status, 0) << args.back();
    EXPECT_NE(help.out.find("--query DEP ARR"), std::string::npos) << args.back();
    EXPECT_EQ(help.err, "") << args.back();
  }
  Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "senrok " SENROK_VERSION "\n");
}

TEST_F(BatchTest, LoadFailuresSayWhyAndExitOne) {
  // Only SENROK.DAT exists here, so asking for fares fails the load. The batch interface does not
  // fall back to an answer without fares, as loadServedNetwork does.
  Outcome fares = run({"/u", "--list"});
  EXPECT_EQ(fares.status, 1);
  // Compares the first line with its line end. Without any line end, npos + 1 wraps to 0 and the
  // empty string fails the comparison.
  EXPECT_EQ(fares.err.substr(0, fares.err.find('\n') + 1), "UNCHIN.DATファイルがありません。\n");

  Outcome missing = run({"--list", "/Dnothere.dat"});
  EXPECT_EQ(missing.status, 1);
  // What the screen says, then the file, the directory and what to do.
  EXPECT_EQ(
      missing.err,
      "データファイルがありません。\nsenrok: could not load /data/nothere.dat: File not found "
      "(looked in /data/); point DAT at the directory of the data (DAT=examples at the top of "
      "the source tree, DAT=/usr/share/senrok/examples for the installed sample) or name the "
      "file with /D\n");

  // The first block is accepted and the text ends after it, so the fault is counted in block 2,
  // with no name after the colon. The option spells the file name in lower case and still finds
  // it.
  files_.add("/data/BROKEN.DAT", sjisFile("線\n甲\n5\n1\nE\n60\n"));
  Outcome broken = run({"--list", "/dbroken.dat"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err.substr(0, broken.err.find('\n') + 1), "ファイルエラーです。( 2:)\n");
  EXPECT_TRUE(broken.err.ends_with(
      "in line block 2 (looked in /data/); senrok --check names every fault\n"));

  // The byte 0xFF never occurs in UTF-8, so the directory name itself is refused. Such an error
  // concerns no part of the data and gives the one-line standard message.
  Outcome badDat = run({"--list"}, "\xff");
  EXPECT_EQ(badDat.status, 1);
  EXPECT_EQ(badDat.err, "senrok: Bad file name (ERR=64)\n");
}

// A name in the data that holds control characters reaches the terminal
// as escapes: it can neither retitle the window nor clear the screen.
TEST_F(BatchTest, ControlCharactersOfTheDataAreEscapedInTheLoadErrorLine) {
  // Has the shape of the broken file in the test above, but with x where that one has 1, so the
  // fault falls in block 1 and the message quotes the name 普通. Its escape byte must come out as
  // the four characters \x1B, with the harmless "[2J" left as it is.
  files_.add("/data/BROKEN.DAT", sjisFile("\x1b]0;title\x07線\n\x1b[2J普通\n5\nx\nE\n60\n"));
  Outcome broken = run({"--list", "/dbroken.dat"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err.substr(0, broken.err.find('\n') + 1),
            "ファイルエラーです。( 1:\\x1B[2J普通)\n");
}

TEST_F(BatchTest, FaresListingAndSweep) {
  std::string fares;
  // Row r holds the distance 10r and the fare 1000 + r, from 10 and 1001 up to 1060 and 1106, so a
  // fare in the output tells which row was used. The 42.8 km asked below lies above row 4 (40) and
  // within row 5 (50), hence 1,005.
  for (int r = 1; r <= 106; ++r)
    fares += std::to_string(r * 10) + "," + std::to_string(1000 + r) + "\r\n";
  files_.add("/data/UNCHIN.DAT", fares);
  Outcome r = run({"--query", "京都", "大阪", "/U"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("距離は  42.8km  所要時間は約 0:26\n運賃は 1,005円\n"), std::string::npos)
      << r.out;

  Outcome list = run({"--list"});
  EXPECT_NE(list.out.find("[平均時速：176km/h]"), std::string::npos);

  // Thirty cities give 30 x 29 / 2 = 435 pairs when each pair is taken in one direction only.
  Outcome sweep = run({"--sweep"});
  EXPECT_EQ(sweep.status, 0);
  // 435 pairs, (1, 2) first and (29, 30) last.
  EXPECT_EQ(sweep.out.rfind("東京－大阪間\n", 0), 0u);
  // A pair the small network does not connect keeps its place in the sweep, with the not-found
  // line under its heading.
  EXPECT_NE(sweep.out.find("熊本－鹿児島間\n見つからない\n\n"), std::string::npos);
  // Every heading ends in 間 and a line end, found or not, so counting that ending counts the
  // pairs. A new output line with the same ending would upset the count.
  size_t pairs = 0;
  for (size_t p = sweep.out.find("間\n"); p != std::string::npos; p = sweep.out.find("間\n", p + 1))
    ++pairs;
  EXPECT_EQ(pairs, 435u);
}

TEST_F(BatchTest, AFailedWriteIsReportedAndExitsOne) {
  // These actions reach the final flush by different return paths, and --check must also let the
  // failed write replace its own result. No dictionary is passed, so the null default is used as
  // well.
  for (const char* action : {"--sweep", "--check", "--help", "--version"}) {
    MemoryStream out, err;
    out.failWrites();
    ExitStatus status =
        runBatch(parseCommandLine({action}), Settings{std::string("/data")}, {files_, out, err});
    EXPECT_EQ(status, ExitStatus::failure) << action;
    EXPECT_NE(err.bytes().find("cannot write the results"), std::string::npos) << action;
  }
}

TEST_F(BatchTest, AReaderThatWentAwayEndsQuietly) {
  MemoryStream out, err;
  // The error number alone separates this from the test above: EPIPE gives a status of its own and
  // no message.
  out.failWrites(EPIPE);
  EXPECT_EQ(
      runBatch(parseCommandLine({"--sweep"}), Settings{std::string("/data")}, {files_, out, err}),
      ExitStatus::closedPipe);
  EXPECT_EQ(err.bytes(), "");
}

TEST_F(BatchTest, StorageThatRunsOutIsTheStandardErrorMessage) {
  // Here the output stream is what runs out of storage, and every action must end in the one
  // handler of runBatch with the same single line.
  for (const char* action : {"--sweep", "--list", "--check", "--help"}) {
    MemoryStream out, err;
    out.exhaustStorage();
    ExitStatus status =
        runBatch(parseCommandLine({action}), Settings{std::string("/data")}, {files_, out, err});
    EXPECT_EQ(status, ExitStatus::failure) << action;
    EXPECT_EQ(err.bytes(), "senrok: Out of string space (ERR=14)\n") << action;
  }
}

TEST_F(BatchTest, TheBundledNetworkAnswersEveryKindOfQuery) {
  std::string examples = std::string(SENROK_SOURCE_DIR) + "/examples/";
  // Takes the place of the small network that SetUp stored under the same name.
  files_.add("/data/SENROK.DAT", fileBytes(examples + "SENROK.DAT"));
  files_.add("/data/UNCHIN.DAT", fileBytes(examples + "UNCHIN.DAT"));
  // Keeps the text only; the status and the diagnostics of these runs are not looked at.
  auto ask = [&](const std::vector<std::string>& args) { return run(args).out; };
  // Neither route wins on both counts, so both are printed: by way of 盛岡 662.6 km in 4:06, by way
  // of 新潟 606.9 km in 5:33.
  EXPECT_EQ(ask({"--query", "東京", "秋田"}),
            "東京－秋田間\n"
            "＝＝＝　乗換１回・最短時間パターン　＝＝＝\n"
            "乗換駅は盛岡で　\n"
            "東京－盛岡間は、東北・北海道新幹線はやぶさ・こまち・やまびこ号にて\n"
            "盛岡－秋田間は、秋田新幹線こまち号にて\n"
            "距離は 662.6km  所要時間は約 4: 6\n"
            "＝＝＝　乗換１回・最短距離パターン　＝＝＝\n"
            "乗換駅は新潟で　\n"
            "東京－新潟間は、上越新幹線とき号にて\n"
            "新潟－秋田間は、羽越本線・白新線経由の特急いなほ号にて\n"
            "距離は 606.9km  所要時間は約 5:33\n"
            "\n");
  EXPECT_NE(ask({"--query", "東京", "大阪"}).find("距離は 556.4km"), std::string::npos);
  EXPECT_NE(ask({"/U", "--query", "札幌", "名古屋"}).find("＝＝＝　乗換２回"), std::string::npos);
  EXPECT_EQ(ask({"--query", "大阪", "札幌"}), "大阪－札幌間\n見つからない\n\n");
  std::string sweep = ask({"/U", "--sweep"});
  EXPECT_NE(sweep.find("運賃は"), std::string::npos);
  EXPECT_NE(sweep.find("鹿児島間\n"), std::string::npos);

  // The one warning the README explains.
  Outcome check = run({"/U", "--check"});
  // A warning alone leaves the status at 0.
  EXPECT_EQ(check.status, 0);
  // Has to be an ASSERT: with npos the substr below would throw instead of failing with the output
  // shown.
  ASSERT_NE(check.out.find("SENROK.DAT:"), std::string::npos) << check.out;
  EXPECT_EQ(
      check.out.substr(check.out.find("SENROK.DAT:")),
      "SENROK.DAT:629:1: warning: ブロック 37「津軽鉄道線」: ほかのどの線とも共通の駅がありません\n"
      "エラー 0 件、警告 1 件（37 線、396 駅、55 列車）\n");
}

TEST_F(BatchTest, StationsAreFoundByTheirReadingsFromTheDictionaryAndTheReadingsFile) {
  // Each entry is a name, a tab and its reading; the line beginning with # is a comment.
  files_.add("/data/YOMI.TXT",
             "# readings the dictionary gets wrong\n大阪\tおおさか\n新大阪\tしんおおさか\n");
  Outcome r = run({"--stations", "toukyou"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "東京\tとうきょう\n");
  // The file's reading stands in for the dictionary's; 大坂 reads as 大阪.
  EXPECT_EQ(run({"--stations", "daihan"}).out, "");
  EXPECT_EQ(run({"--stations", "大坂"}).out, "大阪\tおおさか\n");
  // Half-width katakana finds a reading that is kept in hiragana.
  EXPECT_EQ(run({"--stations", "ｼﾝｵｵｻｶ"}).out, "新大阪\tしんおおさか\n");
  // A match at the start of the name is listed before one inside it.
  EXPECT_EQ(run({"--stations", "大", "--json"}).out,
            "[{\"name\":\"大阪\",\"reading\":\"おおさか\",\"match\":\"name-prefix\"},"
            "{\"name\":\"新大阪\",\"reading\":\"しんおおさか\",\"match\":\"name-contains\"}]\n");
  // Of the two readings of 京都 the first is the one printed.
  EXPECT_EQ(run({"--stations", "k", "--limit", "1"}).out, "京都\tきょうと\n");
  EXPECT_EQ(run({"--stations", "名古屋"}).out, "名古屋\t\n");  // no reading at all
  EXPECT_EQ(run({"--stations", "札幌", "--json"}).out, "[]\n");
}

TEST_F(BatchTest, StationsOptionsAreCheckedBeforeAnythingIsRead) {
  // The first element spells out its type, because the type of the whole braced list is deduced
  // from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--stations"},
                                               {"--stations", "x", "--limit", "0"},
                                               {"--stations", "x", "--limit", "ten"},
                                               {"--stations", "x", "--limit"},
                                               {"--query", "東京", "大阪", "--limit", "3"},
                                               {"--stations", "x", "--sjis"}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "");
  }
  // The dictionary counts its questions over all the runs above, so zero shows that no refused
  // command line got as far as reading a name.
  EXPECT_EQ(dictionary_.asked, 0);
}

}  // namespace
}  // namespace senrok
