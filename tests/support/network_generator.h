// Route data made up for property tests and benchmarks, in UTF-8 (load it
// with loadNetwork, or write it with sjisFile).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace senrok {

struct GeneratedNetwork {
  std::string routeData;                // UTF-8, LF line ends
  std::vector<std::string> queryNames;  // names worth asking about
};

// A random network: names drawn from a small pool with repeats (also on one
// line), marked stations anywhere (the first, neighbours), empty and
// repeated train names, lines from empty to full. Deterministic per seed.
GeneratedNetwork randomNetwork(uint32_t seed);

// A random network of a few short lines that share few names, so that many
// pairs need three changes or more: names now and then twice on a line,
// marked stations, falling positions, any speeds. Deterministic per seed;
// queryNames are all its names.
GeneratedNetwork sparseNetwork(uint32_t seed);

// The format's full capacity, 99 lines of 30 stations with 10 trains and 9
// section marks each, made hard for the two-change search: the departure
// (東京) lies on lines 1-12 and the arrival (大阪) on lines 13-24, which share
// no station; only one middle line links a station of line 12 with one of
// line 24. Lines 25-99 carry the other major cities and the through pair
// 名古屋-京都.
GeneratedNetwork worstCaseNetwork();

// The full capacity made heavy for output: the 30 major cities split in two
// groups of 15, lines 1-50 each carrying every city of the first group and
// lines 51-99 every city of the second, each among 15 stations of its own,
// so the sweep finds some ten thousand through journeys and the pairs
// across the groups none at all.
GeneratedNetwork sharedCitiesNetwork();

}  // namespace senrok
