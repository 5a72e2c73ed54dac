/*
 * Compares names as lists of whole characters, each a view that owns no bytes, so the texts must
 * outlive the lists cut from them. closeNames removes duplicates through distinctNames, puts a
 * name into the first group it fits, then joins the groups in rank order and cuts the list to the
 * limit.
 */
#include "text/name_matching.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

namespace senrok {
namespace {

using Characters = std::vector<std::string_view>;

// One character added, dropped or changed turns one into the other.
bool oneEditApart(const Characters& a, const Characters& b) {
  const Characters& shorter = a.size() <= b.size() ? a : b;
  const Characters& longer = a.size() <= b.size() ? b : a;
  if (longer.size() - shorter.size() > 1) return false;
  size_t front = 0;
  while (front < shorter.size() && shorter[front] == longer[front]) ++front;
  size_t back = 0;
  // The tail may not reach into the characters already matched at the front. For AA and AAA the
  // front takes two and leaves none for the back, so one differs; counting two again would make
  // the unsigned difference below wrap around.
  while (back < shorter.size() - front &&
         shorter[shorter.size() - 1 - back] == longer[longer.size() - 1 - back]) {
    ++back;
  }
  size_t differing = longer.size() - front - back;
  return differing == 1 && (shorter.size() == longer.size() || front + back == shorter.size());
}

size_t sharedCharacters(const Characters& typed, const Characters& name) {
  std::set<std::string_view> inName(name.begin(), name.end());
  std::set<std::string_view> counted;
  size_t shared = 0;
  for (std::string_view c : typed) {
    // The second set lets a character repeated in the typed text count once, in step with the
    // distinct count closeNames compares it with.
    if (inName.count(c) && counted.insert(c).second) ++shared;
  }
  return shared;
}

}  // namespace

std::vector<Text> distinctNames(const std::vector<Text>& names) {
  std::vector<Text> out;
  out.reserve(names.size());
  // The views point into `names`, which does not change here, and not into the growing result.
  std::unordered_set<std::string_view> seen(names.size());
  for (const Text& name : names) {
    if (seen.insert(name).second) out.push_back(name);
  }
  return out;
}

Text commonPrefix(const std::vector<Text>& names) {
  if (names.empty()) return Text();
  Characters first = charactersOf(names.front());
  size_t kept = first.size();
  for (const Text& name : names) {
    Characters other = charactersOf(name);
    size_t same = 0;
    while (same < kept && same < other.size() && other[same] == first[same]) ++same;
    kept = same;
  }
  Text prefix;
  for (size_t i = 0; i < kept; ++i) prefix += first[i];
  return prefix;
}

std::vector<Text> closeNames(const Text& typed, const std::vector<Text>& names, size_t limit) {
  if (typed.empty()) return {};
  Characters typedCharacters = charactersOf(typed);
  std::set<std::string_view> distinctTyped(typedCharacters.begin(), typedCharacters.end());
  // Half of the distinct characters, rounded up: one needs one, three need two, four need two.
  size_t enough = (distinctTyped.size() + 1) / 2;
  std::vector<Text> containing, oneEdit;
  // std::sort may reorder equal elements, so `order` keeps the position at which a name was added
  // and settles ties.
  struct Sharing {
    size_t shared, order;
    Text name;
  };
  std::vector<Sharing> sharing;
  for (const Text& name : distinctNames(names)) {
    if (name == typed) continue;
    Characters nameCharacters = charactersOf(name);
    // The order of the tests decides the group: 新大阪 is also one edit away from 大阪, but counts as
    // containing it.
    if (containsCharacters(name, typed)) {
      containing.push_back(name);
    } else if (oneEditApart(typedCharacters, nameCharacters)) {
      oneEdit.push_back(name);
    } else if (size_t shared = sharedCharacters(typedCharacters, nameCharacters);
               shared >= enough) {
      sharing.push_back({shared, sharing.size(), name});
    }
  }
  // Most shared first, then in the order given.
  std::sort(sharing.begin(), sharing.end(), [](const Sharing& a, const Sharing& b) {
    return a.shared != b.shared ? a.shared > b.shared : a.order < b.order;
  });
  std::vector<Text> close = containing;
  close.insert(close.end(), oneEdit.begin(), oneEdit.end());
  for (const Sharing& s : sharing) close.push_back(s.name);
  if (close.size() > limit) close.resize(limit);
  return close;
}

}  // namespace senrok
