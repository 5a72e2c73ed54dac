// The checker and the loader agree: every file the loader refuses gives an
// error that names the block and train the screen shows, first; every file
// it loads gives no error at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/error.h"
#include "check/fare_check.h"
#include "check/route_check.h"
#include "data/builtin_lists.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "support/memory_files.h"
#include "support/network.h"
#include "support/network_generator.h"
#include "text/data_encoding.h"

namespace senrok {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR, LF and every other byte as stored. A file that cannot be opened reads as
// empty.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Directory order is unspecified, so which mutations a file receives from the shared generator can
// vary between machines. An empty folder fails the test instead of letting it pass with nothing
// checked.
std::vector<std::string> corpus(const char* folder) {
  std::vector<std::string> files;
  for (const auto& entry :
       fs::directory_iterator(fs::path(SENROK_SOURCE_DIR) / "fuzz/corpus" / folder)) {
    files.push_back(slurp(entry.path()));
  }
  EXPECT_FALSE(files.empty());
  return files;
}

// The first error in list order, with other severities passed over. The pointer leads into the
// list, which must outlive it.
const Diagnostic* firstError(const Diagnostics& list) {
  for (const Diagnostic& d : list) {
    if (d.severity == Diagnostic::Severity::error) return &d;
  }
  return nullptr;
}

// Counts the refused files, so that each source is seen to hold both kinds.
struct Agreement {
  int loaded = 0, refused = 0;

  // The checker gets the same tables object the loader has just worked on, whether the load
  // succeeded or threw.
  void route(const std::string& bytes) {
    RailwayTables tables;
    fillBuiltinTables(tables);
    std::optional<LoadError> refusal;
    try {
      parseRouteData(tables, bytes);
    } catch (const LoadError& e) {
      refusal = e;
    }
    RouteCheck check = checkRouteData(bytes, "R.DAT", tables);
    expect(refusal, check.diagnostics, bytes);
  }

  // The bytes are offered under the file name the loader looks for. The error is caught as a
  // SenrokError, so the region is added here to make its message comparable with the checker's.
  void fare(const std::string& bytes) {
    MemoryFiles files;
    files.add(kFareFileName, bytes);
    RailwayTables tables;
    std::optional<LoadError> refusal;
    try {
      loadFareTable(tables, Text(), files);
    } catch (const SenrokError& e) {
      refusal = LoadError(e.number(), ErrorRegion::fareTable);
    }
    // The fare table loader converts a file saved in UTF-8 before reading
    // it, as --check does before checking.
    expect(refusal, checkFareTable(shiftJisData(bytes), "F.DAT", 0, Text()), bytes);
  }

  // A failed ASSERT leaves this function alone, so the remaining inputs of a loop are still tried.
  void expect(const std::optional<LoadError>& refusal, const Diagnostics& diagnostics,
              const std::string& bytes) {
    const Diagnostic* error = firstError(diagnostics);
    if (!refusal) {
      ++loaded;
      // The streamed text is evaluated only when the expectation fails, and error is not null
      // then.
      EXPECT_EQ(error, nullptr) << error->message << "\nin: " << bytes;
      return;
    }
    ++refused;
    ASSERT_NE(error, nullptr) << "refused but no error: " << bytes;
    ASSERT_TRUE(error->refusal.has_value()) << error->message;
    EXPECT_EQ(error->refusal->number(), refusal->number()) << error->message << "\nin: " << bytes;
    // The number alone would not reveal a wrong block or train; the message is what shows them.
    EXPECT_EQ(loadErrorMessage(*error->refusal), loadErrorMessage(*refusal))
        << error->message << "\nin: " << bytes;
  }
};

// A few bytes of the data replaced by ones that matter to the grammar.
std::string mutated(std::string bytes, std::mt19937& rng) {
  static const char kBytes[] = "\r\n,*E\"' 0-9.x";
  int changes = 1 + static_cast<int>(rng() % 3);
  // The length never changes, as bytes are overwritten in place. Empty data is skipped because the
  // position is taken modulo the size. A byte may be replaced by itself, so a mutated file can
  // equal its source.
  for (int i = 0; i < changes && !bytes.empty(); ++i) {
    bytes[rng() % bytes.size()] = kBytes[rng() % (sizeof kBytes - 1)];
  }
  return bytes;
}

TEST(CheckAgreementTest, RouteDataCutAtEveryByte) {
  Agreement a;
  const std::string whole = sjisFile(kTwoLineNetwork);
  // The last cut is the whole file; cuts just after the end mark load too.
  for (size_t cut = 0; cut <= whole.size(); ++cut) a.route(whole.substr(0, cut));
  EXPECT_GT(a.loaded, 0);
  EXPECT_GT(a.refused, 0);
}

TEST(CheckAgreementTest, JunkAndTheFuzzCorpusWithMutations) {
  Agreement a;
  // A fixed seed gives the same junk on every run.
  std::mt19937 rng(17);
  for (int i = 0; i < 300; ++i) {
    std::string junk(rng() % 400, '\0');
    for (char& c : junk) c = static_cast<char>(rng() % 4 == 0 ? "\r\n,*E\"' "[rng() % 8] : rng());
    // Every third text gets an end mark, so that refusals are not all for want of one.
    if (i % 3 == 0) junk += "\r\nEOF\r\n";
    a.route(junk);
  }
  for (const std::string& file : corpus("route_data")) {
    a.route(file);
    for (int i = 0; i < 150; ++i) a.route(mutated(file, rng));
  }
  EXPECT_GT(a.loaded, 0);
  EXPECT_GT(a.refused, 0);
}

TEST(CheckAgreementTest, GeneratedNetworksWithMutations) {
  Agreement a;
  std::mt19937 rng(23);
  std::vector<std::string> networks{sjisFile(worstCaseNetwork().routeData)};
  for (uint32_t seed = 0; seed < 120; ++seed)
    networks.push_back(sjisFile(randomNetwork(seed).routeData));
  for (const std::string& network : networks) {
    a.route(network);
    for (int i = 0; i < 4; ++i) a.route(mutated(network, rng));
  }
  // The worst case and 120 random networks make 121 unmutated files, so the count passes 120 if
  // each of them loads. Their 4 × 121 = 484 mutated copies are there to supply the refusals.
  EXPECT_GT(a.loaded, 120);
  EXPECT_GT(a.refused, 100);
}

TEST(CheckAgreementTest, FareTablesCutAndMutated) {
  Agreement a;
  std::mt19937 rng(29);
  for (const std::string& file : corpus("fare_table")) {
    for (size_t cut = 0; cut <= file.size(); cut += 7) a.fare(file.substr(0, cut));
    // The loop steps by 7 and reaches the full size only when that is a multiple of 7: a file of
    // 20 bytes is cut at 0, 7 and 14. The whole file is therefore tried separately.
    a.fare(file);
    for (int i = 0; i < 200; ++i) a.fare(mutated(file, rng));
  }
  EXPECT_GT(a.loaded, 0);
  EXPECT_GT(a.refused, 0);
}

}  // namespace
}  // namespace senrok
