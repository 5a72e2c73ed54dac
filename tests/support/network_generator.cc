/*
 * Builds route data as text, either random from a seed or at full capacity by fixed rules. Each
 * generator fills a Block per line, appends its text to the data and closes with EOF. Within a
 * block the counts must agree: one mask per train, and one speed per section, with one section
 * more than there are marks. The random generators draw from a single engine, so adding or moving
 * a draw changes everything generated after it.
 */
#include "support/network_generator.h"

#include <algorithm>
#include <cstdio>

namespace senrok {
namespace {

const char* const kMajorCities[] = {
    "東京", "大阪", "名古屋", "京都", "横浜",   "神戸", "札幌", "仙台", "広島",   "博多",
    "函館", "青森", "新潟",   "長野", "宇都宮", "千葉", "大宮", "川崎", "八王子", "金沢",
    "静岡", "岐阜", "和歌山", "姫路", "岡山",   "高松", "松山", "長崎", "熊本",   "鹿児島"};

std::string km(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
  return buffer;
}

// One line block: stations as (first name, second name item, km).
struct Block {
  std::string name, trains;
  int kind = 5;
  std::vector<int> masks;
  struct Stop {
    std::string first, second;
    float km;
  };
  std::vector<Stop> stops;
  std::vector<int> speeds;

  // Writes the items in the order of the file format. An empty second name keeps its comma, as in
  // 京都,,513.6, so the distance stays the third item.
  std::string text() const {
    std::string out = name + "\n" + trains + "\n" + std::to_string(kind) + "\n";
    for (size_t i = 0; i < masks.size(); ++i) out += (i ? "," : "") + std::to_string(masks[i]);
    out += "\n";
    for (const Stop& s : stops) out += s.first + "," + s.second + "," + km(s.km) + "\n";
    out += "E\n";
    for (size_t i = 0; i < speeds.size(); ++i) out += (i ? "," : "") + std::to_string(speeds[i]);
    return out + "\n";
  }
};

}  // namespace

GeneratedNetwork randomNetwork(uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](int percent) { return pick(1, 100) <= percent; };

  GeneratedNetwork net;
  std::vector<std::string> pool;
  // A small pool links many lines; a large one leaves few links, so that
  // the two-change search runs and answers are often empty.
  int poolSize = chance(60) ? pick(3, 40) : pick(60, 250);
  for (int i = 0; i < poolSize; ++i) {
    // The bound of 30 is the length of kMajorCities. The number in the other names is the pool
    // index, so no two pool entries are equal.
    pool.push_back(i < 30 && chance(50) ? kMajorCities[i] : "駅" + std::to_string(i));
  }
  net.queryNames = pool;
  // On no line, so a query with it finds nothing.
  net.queryNames.push_back("無い駅");

  const int lines = chance(10) ? 99 : pick(0, 25);
  std::string data = "'generated " + std::to_string(seed) + "\n";
  for (int L = 1; L <= lines; ++L) {
    Block b;
    b.name = "線" + std::to_string(L);
    b.kind = pick(1, 5);
    int trains = pick(1, 10);
    for (int k = 0; k < trains; ++k) {
      // The separator is written even around an empty name, so the number of names still matches
      // the number of masks.
      b.trains +=
          (k ? "・" : "") + (chance(15) ? std::string() : "列車" + std::to_string(pick(1, 5)));
    }
    int stations = chance(10) ? 30 : pick(0, 12);
    int marks = 0;
    float position = static_cast<float>(pick(0, 50));
    for (int s = 0; s < stations; ++s) {
      Block::Stop stop;
      stop.first = pool[static_cast<size_t>(pick(0, poolSize - 1))];
      // At most 9 marks, which keeps the sections to 10.
      bool marked = marks < 9 && chance(25);
      if (chance(30)) stop.second = pool[static_cast<size_t>(pick(0, poolSize - 1))];
      if (marked) {
        stop.second = "*" + stop.second;
        ++marks;
      }
      // Mostly growing; now and then a repeated or a falling position.
      position += chance(10)
                      ? 0.0f
                      : static_cast<float>(pick(-2, 60)) + 0.1f * static_cast<float>(pick(0, 9));
      stop.km = position;
      b.stops.push_back(stop);
    }
    // Three marks make four sections, so a mask is drawn from 1 to 15; now and then it is 0, with
    // no section at all.
    int sections = marks + 1;
    for (int k = 0; k < trains; ++k)
      b.masks.push_back(chance(10) ? 0 : pick(1, (1 << sections) - 1));
    for (int n = 0; n < sections; ++n) b.speeds.push_back(pick(1, 320));
    data += b.text();
  }
  net.routeData = data + "EOF\n";
  return net;
}

GeneratedNetwork sparseNetwork(uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](int percent) { return pick(1, 100) <= percent; };

  GeneratedNetwork net;
  const int lines = pick(3, 16);
  std::vector<std::vector<std::string>> names(static_cast<size_t>(lines) + 1);
  auto fresh = [&] {
    // The list grows with each call, so its size numbers the names without repeats.
    net.queryNames.push_back("駅" + std::to_string(net.queryNames.size()));
    return net.queryNames.back();
  };
  auto anyOf = [&](int L) {
    const std::vector<std::string>& of = names[static_cast<size_t>(L)];
    return of[static_cast<size_t>(pick(0, static_cast<int>(of.size()) - 1))];
  };
  std::string data = "'sparse " + std::to_string(seed) + "\n";
  for (int L = 1; L <= lines; ++L) {
    // Each line meets one of the few before it, so the lines form a chain
    // with branches; now and then it meets another as well, closing a loop.
    std::vector<std::string>& own = names[static_cast<size_t>(L)];
    int stations = pick(2, 6);
    for (int s = 0; s < stations; ++s) {
      own.push_back(chance(10) && !own.empty() ? anyOf(L) : fresh());
    }
    auto somewhere = [&] { return static_cast<size_t>(pick(0, stations - 1)); };
    if (L > 1) own[somewhere()] = anyOf(std::max(1, L - pick(1, 3)));
    // This may overwrite the link just made, but the new name also comes from an earlier line, so
    // the network stays connected.
    if (L > 2 && chance(30)) own[somewhere()] = anyOf(pick(1, L - 1));
    Block b;
    b.name = "線" + std::to_string(L);
    b.kind = pick(1, 5);
    b.trains = "列車" + std::to_string(L);
    int marks = 0;
    float position = 0.1f * static_cast<float>(pick(0, 500));
    for (int s = 0; s < stations; ++s) {
      Block::Stop stop;
      stop.first = own[static_cast<size_t>(s)];
      if (s > 0 && s + 1 < stations && chance(20)) {
        stop.second = "*";
        ++marks;
      }
      position += chance(5) ? -0.1f * static_cast<float>(pick(1, 200))
                            : 0.1f * static_cast<float>(pick(0, 2000));
      stop.km = position;
      b.stops.push_back(stop);
    }
    // One bit per section, all set: two marks give 7, so the only train covers the whole line.
    b.masks.push_back((1 << (marks + 1)) - 1);
    for (int n = 0; n <= marks; ++n) b.speeds.push_back(pick(1, 320));
    data += b.text();
  }
  net.routeData = data + "EOF\n";
  return net;
}

GeneratedNetwork worstCaseNetwork() {
  GeneratedNetwork net;
  std::string data = "'full capacity and hard for the two-change search\n2026年12月1日現在\n";
  int unique = 0;
  auto fullLine = [&](int L, const std::string& special, int specialAt, int kind) {
    Block b;
    b.name = "線" + std::to_string(L);
    b.kind = kind;
    for (int k = 0; k < 10; ++k) {
      b.trains += (k ? "・" : "") + std::string("号") + std::to_string(k + 1);
      // The first train has all ten section bits; the others have the lowest and their own, so k =
      // 3 gives 9.
      b.masks.push_back(k == 0 ? 1023 : (1 << (k % 10)) | 1);
    }
    for (int s = 1; s <= 30; ++s) {
      Block::Stop stop;
      // unique runs on across lines, so these names link nothing by themselves.
      stop.first = s == specialAt ? special : "地" + std::to_string(++unique);
      stop.second = s % 3 == 0 && s < 30 ? "*" : "";
      stop.km = static_cast<float>(s * 7) + 0.3f;
      b.stops.push_back(stop);
    }
    for (int n = 0; n < 10; ++n) b.speeds.push_back(80 + 10 * n);
    return b;
  };
  std::vector<Block> blocks;
  for (int L = 1; L <= 12; ++L) blocks.push_back(fullLine(L, "東京", (L * 7) % 30 + 1, 5));
  for (int L = 13; L <= 24; ++L) blocks.push_back(fullLine(L, "大阪", (L * 11) % 30 + 1, 4));
  for (int L = 25; L <= 99; ++L) {
    int city = 2 + (L - 25) % 28;  // 名古屋 .. 鹿児島
    blocks.push_back(fullLine(L, kMajorCities[city], (L * 5) % 30 + 1, 1 + L % 5));
  }
  // The one link: line 99 carries a station of line 12 and one of line 24.
  blocks[98].stops[0].first =
      blocks[11].stops[1].first == "東京" ? blocks[11].stops[2].first : blocks[11].stops[1].first;
  blocks[98].stops[29].first =
      blocks[23].stops[3].first == "大阪" ? blocks[23].stops[4].first : blocks[23].stops[3].first;
  // A through pair: 名古屋 and 京都 on line 25.
  blocks[24].stops[0].first = "名古屋";
  blocks[24].stops[29].first = "京都";
  for (const Block& b : blocks) data += b.text();
  net.routeData = data + "EOF\n";
  net.queryNames = {"東京", "大阪", "名古屋", "京都"};
  return net;
}

GeneratedNetwork sharedCitiesNetwork() {
  GeneratedNetwork net;
  std::string data =
      "'full capacity with every city of a group on every line of it\n2026年12月1日現在\n";
  int unique = 0;
  for (int L = 1; L <= 99; ++L) {
    int firstCity = L <= 50 ? 0 : 15;
    Block b;
    b.name = "線" + std::to_string(L);
    b.kind = 1 + L % 5;
    for (int k = 0; k < 10; ++k) {
      b.trains += (k ? "・" : "") + std::string("号") + std::to_string(k + 1);
      b.masks.push_back(k == 0 ? 1023 : (1 << (k % 10)) | 1);
    }
    // Cities and stations of the line's own alternate, the cities in a
    // different order on every line.
    for (int s = 0; s < 30; ++s) {
      Block::Stop stop;
      stop.first =
          s % 2 == 0 ? kMajorCities[firstCity + (s / 2 + L) % 15] : "地" + std::to_string(++unique);
      stop.second = s % 3 == 2 && s < 29 ? "*" : "";
      stop.km = static_cast<float>((s + 1) * 7) + 0.3f;
      b.stops.push_back(stop);
    }
    for (int n = 0; n < 10; ++n) b.speeds.push_back(80 + 10 * n);
    data += b.text();
  }
  net.routeData = data + "EOF\n";
  net.queryNames = {"東京", "大阪", "名古屋", "京都"};
  return net;
}

}  // namespace senrok
