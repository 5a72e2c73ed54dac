// Finding journeys obtains no storage: the indexes are built once, and a
// query only reads them and fills fixed tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "common/sjis.h"
#include "search/indexed_finder.h"
#include "support/network.h"
#include "support/network_generator.h"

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
  Text pairs[][2] = {{sj("東京"), sj("大阪")}, {sj("名古屋"), sj("京都")}, {sj("無い"), sj("東京")}};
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

}  // namespace
}  // namespace senrok
