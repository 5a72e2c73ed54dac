#include "diagrams/label_spread.h"

#include <algorithm>
#include <numeric>

namespace senrok::diagrams {

std::vector<double> spreadLabels(const std::vector<double>& wanted, double gap, double low,
                                 double high) {
  size_t n = wanted.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
  // More labels than the span holds at `gap`: they share it evenly.
  if (n > 1 && (n - 1) * gap > high - low) gap = (high - low) / (n - 1);

  struct Cluster {
    size_t begin, count;
    double sum;    // of the wanted positions
    double first;  // where its first label stands
  };
  auto place = [&](Cluster& c) {
    double centred = c.sum / c.count - (c.count - 1) * gap / 2;
    c.first = std::clamp(centred, low, std::max(low, high - (c.count - 1) * gap));
  };
  std::vector<Cluster> clusters;
  for (size_t i = 0; i < n; ++i) {
    clusters.push_back({i, 1, wanted[order[i]], 0});
    place(clusters.back());
    // Merge while the last cluster runs into the one before it.
    while (clusters.size() > 1) {
      Cluster& prev = clusters[clusters.size() - 2];
      Cluster& last = clusters.back();
      if (prev.first + prev.count * gap <= last.first + 1e-9) break;
      prev.count += last.count;
      prev.sum += last.sum;
      clusters.pop_back();
      place(clusters.back());
    }
  }
  std::vector<double> result(n);
  for (const Cluster& c : clusters) {
    for (size_t k = 0; k < c.count; ++k) result[order[c.begin + k]] = c.first + k * gap;
  }
  return result;
}

}  // namespace senrok::diagrams
