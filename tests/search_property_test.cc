// The indexed search gives, byte for byte on both sides of the sink, what
// the exhaustive scans give, on many generated networks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "support/answer.h"
#include "support/file_bytes.h"
#include "support/network.h"
#include "support/network_generator.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Tallies of the kinds of answer met, added up over the calls that share one object and checked by
// the test at its end.
struct Reached {
  int capped = 0, twoChanges = 0, nothing = 0;
};

// Draws maxPairs pairs from names, which must not be empty because of the remainder by n. The same
// seed gives the same pairs again, so the seed in a failure message is enough to repeat it. A pair
// may name one station twice.
void expectSameAnswers(const RailwayTables& tables, const std::vector<std::string>& names,
                       size_t maxPairs, uint32_t seed, Reached& reached) {
  std::mt19937 rng(seed);
  size_t n = names.size();
  for (size_t q = 0; q < maxPairs; ++q) {
    // Two separate statements fix which draw is the departure; as arguments of one call their
    // order would be open.
    const std::string& from = names[rng() % n];
    const std::string& to = names[rng() % n];
    Answer fast = ask(tables, from, to);
    Answer literal = ask(tables, from, to, Finder::literal);
    ASSERT_EQ(fast.screen, literal.screen) << "seed " << seed << ": " << from << " " << to;
    ASSERT_EQ(fast.bytes, literal.bytes) << "seed " << seed << ": " << from << " " << to;
    ASSERT_EQ(fast.tones, literal.tones) << "seed " << seed << ": " << from << " " << to;
    // Each comparison adds 0 or 1. The tallies read the fast answer alone, which by now is known
    // to equal the literal one.
    reached.capped += fast.tones == 50;
    reached.twoChanges += fast.screen.find("乗換２回") != std::string::npos;
    reached.nothing += fast.destination.find("見つからない") != std::string::npos;
  }
}

TEST(SearchPropertyTest, IndexedSearchMatchesTheExhaustiveScans) {
  Reached reached;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    GeneratedNetwork net = randomNetwork(seed);
    auto tables = loadNetwork(net.routeData);
    expectSameAnswers(*tables, net.queryNames, 12, seed, reached);
    // A failed ASSERT leaves only the helper, so without this check the loop would go on through
    // the remaining networks.
    if (HasFatalFailure()) return;
  }
  // The generated queries reach the cap, the two-change search and empty
  // answers, or this test would show little.
  EXPECT_GT(reached.capped, 0);
  EXPECT_GT(reached.twoChanges, 20);
  EXPECT_GT(reached.nothing, 20);
}

TEST(SearchPropertyTest, WorstCaseNetworkAtFullCapacity) {
  GeneratedNetwork net = worstCaseNetwork();
  auto tables = loadNetwork(net.routeData);
  // The answers below belong to the full network, so a load that came out short stops the test
  // first.
  ASSERT_EQ(tables->lineCount, 99);
  Answer fast = ask(*tables, "東京", "大阪");
  Answer literal = ask(*tables, "東京", "大阪", Finder::literal);
  EXPECT_EQ(fast.bytes, literal.bytes);
  EXPECT_EQ(fast.screen, literal.screen);
  // Agreement alone would also hold if both finders were wrong alike; the written-out answer rules
  // that out for this pair.
  EXPECT_EQ(fast.destination,
            "東京－大阪間\n"
            "＝＝＝　乗換２回　＝＝＝\n"
            "乗換駅は地321と地671で　\n"
            "東京－地321間は、線12経由の普通号1号にて\n"
            "地321－地671間は、線99経由の普通号1号にて\n"
            "地671－大阪間は、線24経由の快速号1号にて\n"
            "距離は 511.0km  所要時間は約 4:19\n"
            "\n");
  EXPECT_NE(ask(*tables, "名古屋", "京都").destination.find("＝＝＝　乗換なし　＝＝＝"),
            std::string::npos);
}

TEST(SearchPropertyTest, SampleNetwork) {
  RailwayTables tables;
  fillBuiltinTables(tables);
  parseRouteData(tables, fileBytes(std::string(SENROK_SOURCE_DIR) + "/examples/SENROK.DAT"));
  std::vector<std::string> names;
  // Lines and stations count from 1. A name that stands on three lines is listed three times and
  // so is drawn three times as often.
  for (int L = 1; L <= tables.lineCount; ++L) {
    for (int p = 1; p <= tables.line[L].stationCount; ++p) {
      names.push_back(sjisToUtf8(tables.line[L].station[p].stationName));
    }
  }
  Reached reached;
  expectSameAnswers(tables, names, 1500, 5, reached);
  EXPECT_GT(reached.twoChanges, 0);
}

}  // namespace
}  // namespace senrok
