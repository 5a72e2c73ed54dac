// Finding journeys obtains no storage: the indexes are built once, and a
// query only reads them and fills fixed tables. Nor does reporting them,
// once the line buffers have grown to the longest line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "output/sink.h"
#include "output/stream_destination.h"
#include "report/line_listing.h"
#include "search/indexed_finder.h"
#include "search/journey_search.h"
#include "services/byte_stream.h"
#include "services/null_console.h"
#include "support/memory_screen.h"
#include "support/network.h"
#include "support/network_generator.h"
#include "text/sjis.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The no-throw form too (std::stable_sort takes its buffer with it), so
// that everything these deletes free came from the malloc above.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace senrok {
namespace {

TEST(SearchAllocationTest, QueriesObtainNoStorage) {
  auto tables = loadNetwork(worstCaseNetwork().routeData);
  IndexedFinder finder(*tables);
  QueryPositions positions;
  Text pairs[][2] = {
      {sj("東京"), sj("大阪")}, {sj("名古屋"), sj("京都")}, {sj("無い"), sj("東京")}};
  int visits = 0;
  counting = true;
  for (auto& pair : pairs) {
    finder.forEachThroughLine(pair[0], pair[1], [&](const Leg&) { ++visits; });
    finder.fillPositions(pair[0], pair[1], positions);
    finder.forEachOneChange(pair[0], pair[1], positions,
                            [&](const Leg&, const Leg&) { return ++visits < 50; });
    finder.forEachTwoChange(positions,
                            [&](const Leg&, const Leg&, const Leg&) { return ++visits < 100; });
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(visits, 0);
}

// Counts the bytes, as a pipe to another program would take them.
class CountingStream : public ByteStream {
 public:
  void write(std::string_view bytes) override { bytes_ += bytes.size(); }
  bool flush() override { return true; }
  int error() const override { return 0; }
  size_t bytes_ = 0;
};

TEST(SearchAllocationTest, ReportingJourneysObtainsNoStorage) {
  auto tables = loadNetwork(worstCaseNetwork().routeData);
  // Every journey with its fare line too.
  tables->hasFares = true;
  for (int b = 1; b <= kFareBrackets; ++b) {
    tables->fareLimitKm[b] = static_cast<int16_t>(100 * b);
    tables->fareYen[b] = static_cast<int16_t>(150 + 10 * b);
  }
  JourneySearch search(*tables);
  MemoryScreen screen;
  CountingStream stream;
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  // Both ways a sink goes: beside a screen, and straight to the stream as
  // the batch interface writes.
  for (bool sjis : {false, true}) {
    for (bool withScreen : {true, false}) {
      StreamDestination destination(stream, sjis);
      Sink screenSink(screen, destination);
      Sink streamSink(destination);
      Sink& sink = withScreen ? screenSink : streamSink;
      // Through, two changes, nothing found; then the listing.
      Text pairs[][2] = {
          {sj("名古屋"), sj("京都")}, {sj("東京"), sj("大阪")}, {sj("無い"), sj("東京")}};
      auto report = [&] {
        for (auto& pair : pairs) search.searchJourney(pair[0], pair[1], sink, buzzer);
        listAllLines(*tables, sink, keyboard, buzzer);
      };
      report();  // the buffers grow to their size here
      size_t before = stream.bytes_;
      allocations = 0;
      counting = true;
      report();
      destination.flush();
      counting = false;
      EXPECT_EQ(allocations, 0) << (sjis ? "Shift-JIS" : "UTF-8")
                                << (withScreen ? ", beside a screen" : "");
      EXPECT_GT(stream.bytes_ - before, 100000u);
    }
  }
}

}  // namespace
}  // namespace senrok
