#include "serve/search_pool.h"

namespace senrok::serve {

// No more are kept than requests ever ran at once, and never many.
constexpr size_t kMaxIdleSearches = 64;

std::unique_ptr<JourneySearch> SearchPool::take() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<JourneySearch> search = std::move(idle_.back());
      idle_.pop_back();
      return search;
    }
  }
  return std::make_unique<JourneySearch>(tables_);
}

void SearchPool::giveBack(std::unique_ptr<JourneySearch> search) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (idle_.size() < kMaxIdleSearches) idle_.push_back(std::move(search));
}

}  // namespace senrok::serve
