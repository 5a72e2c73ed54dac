/*
 * Looks for probable mistakes in line blocks that have been read. warnAboutLine runs four checks
 * within one block, and warnAcrossLines compares the station names of all blocks with each other
 * and with the built-in major cities. Warnings are placed by the offsets in each block's trace and
 * go into the caller's Findings, which sorts them later; the order of the checks matters only for
 * warnings at one offset and for which are kept once the limit is reached. Stations, trains and
 * sections count from 1.
 */
#include "check/line_warnings.h"

#include <map>
#include <set>
#include <vector>

#include "check/check_text.h"

namespace senrok {
namespace {

std::string str(long value) { return std::to_string(value); }

// Clearing the lowest set bit leaves something only when two or more are set, as at a station
// where one section ends and the next begins: 6 & 5 = 4, but 4 & 3 = 0.
bool isMarked(const Station& station) { return (station.sections & (station.sections - 1)) != 0; }

void warnAboutKilometres(const CheckedLine& c, Findings& findings) {
  const Line& line = *c.line;
  for (int s = 2; s <= line.stationCount; ++s) {
    float before = line.station[s - 1].km, here = line.station[s].km;
    // Only a strict rise passes; an equal value gets its own wording below.
    if (here > before) continue;
    std::string previous = "前の駅" + quoted(line.station[s - 1].placeName);
    findings.warning(c.trace.offsetOf(BlockPart::km, s),
                     c.prefix + stationLabel(line, s) + "のキロ程が" +
                         (here < before ? previous + "より小さくなっています（" + kmText(before) +
                                              " → " + kmText(here) + "）"
                                        : previous + "と同じです（" + kmText(here) + "）"));
  }
}

void warnAboutRepeatedStations(const CheckedLine& c, Findings& findings) {
  const Line& line = *c.line;
  for (int s = 2; s <= line.stationCount; ++s) {
    for (int t = 1; t < s; ++t) {
      // Only the first match is told. A name at stations 1, 4 and 7 gives warnings at 4 and 7,
      // both naming the line of station 1.
      if (line.station[t].stationName != line.station[s].stationName) continue;
      int firstLine = findings.positions().at(c.trace.offsetOf(BlockPart::stationName, t)).line;
      findings.warning(c.trace.offsetOf(BlockPart::stationName, s),
                       c.prefix + "駅" + quoted(line.station[s].stationName) +
                           "がこの線に二度あります（" + str(firstLine) + "行目にも）");
      break;
    }
  }
}

void warnAboutMasks(const CheckedLine& c, Findings& findings) {
  const Line& line = *c.line;
  const int sections = c.trace.markCount + 1;
  // One bit for each section of this line. Two marks make three sections, so `all` is 7: mask 5
  // passes, 8 names none of the sections, and 9 names section 1 and one that the line lacks.
  const int all = (1 << sections) - 1;
  for (int k = 1; k <= c.trace.trainCount; ++k) {
    // The cast keeps a negative mask to its 16 bits, so that -1 becomes 65535; the message still
    // shows the signed value.
    int mask = static_cast<uint16_t>(line.trainSections[k]);
    size_t at = c.trace.offsetOf(BlockPart::mask, k);
    std::string what = c.prefix + trainLabel(line, k) + "の区間指定 " + str(line.trainSections[k]);
    // A train with mask 0 also ends the list of the trains over a stretch.
    if (mask == 0) {
      findings.warning(
          at, what + " はどの区間も指していません（あとの列車が案内されないことがあります）");
    } else if ((mask & all) == 0) {
      findings.warning(at,
                       what + " はこの線の区間（1～" + str(sections) + "）をどれも指していません");
    } else if (mask & ~all) {
      findings.warning(
          at, what + " はこの線にない区間を指しています（区間は1～" + str(sections) + "）");
    }
  }
}

void warnAboutIdleSections(const CheckedLine& c, Findings& findings) {
  const Line& line = *c.line;
  // Without stations there are no section ends to name.
  if (line.stationCount == 0) return;
  // Section n runs from bounds[n-1] to bounds[n].
  std::vector<int> bounds{1};
  for (int s = 1; s <= line.stationCount; ++s) {
    if (isMarked(line.station[s])) bounds.push_back(s);
  }
  // With five stations and a mark at the third, bounds is {1, 3, 5}: section 1 runs from 1 to 3
  // and section 2 from 3 to 5. The loop below reads up to bounds[markCount + 1], so the marked
  // stations must be as many as the trace counted.
  bounds.push_back(line.stationCount);
  for (int n = 1; n <= c.trace.markCount + 1; ++n) {
    bool served = false;
    // Section n is bit n - 1 of a train's mask: mask 5 serves sections 1 and 3.
    for (int k = 1; k <= c.trace.trainCount; ++k) served |= (line.trainSections[k] >> (n - 1)) & 1;
    if (served) continue;
    const Text& from = line.station[bounds[static_cast<size_t>(n - 1)]].stationName;
    const Text& to = line.station[bounds[static_cast<size_t>(n)]].stationName;
    findings.warning(c.trace.offsetOf(BlockPart::speed, n),
                     c.prefix + "区間" + str(n) + "（" + sjisToUtf8(from) + "－" + sjisToUtf8(to) +
                         "）を走る列車がありません");
  }
}

}  // namespace

void warnAboutLine(const CheckedLine& checked, Findings& findings) {
  warnAboutKilometres(checked, findings);
  warnAboutRepeatedStations(checked, findings);
  warnAboutMasks(checked, findings);
  warnAboutIdleSections(checked, findings);
}

void warnAcrossLines(const std::vector<CheckedLine>& lines, const RailwayTables& builtins,
                     Findings& findings) {
  // By the names the searches match.
  std::map<Text, std::set<int>> blocksOf;
  // A set of blocks, so a name repeated within one block still counts as one line and does not
  // pass for a shared station.
  for (const CheckedLine& c : lines) {
    for (int s = 1; s <= c.line->stationCount; ++s)
      blocksOf[c.line->station[s].stationName].insert(c.block);
  }
  // A single line can share nothing, so the check needs at least two.
  if (lines.size() >= 2) {
    for (const CheckedLine& c : lines) {
      bool shared = false;
      for (int s = 1; s <= c.line->stationCount && !shared; ++s) {
        // Each of these names was entered above, so the lookup adds no key; the city check below
        // relies on the map holding station names only.
        shared = blocksOf[c.line->station[s].stationName].size() > 1;
      }
      if (!shared) {
        findings.warning(c.trace.offsetOf(BlockPart::lineName),
                         c.prefix + "ほかのどの線とも共通の駅がありません");
      }
    }
  }
  std::vector<Text> missing;
  for (int n = 1; n <= kMajorCityCount; ++n) {
    const Text& city = builtins.majorCity[n];
    // Empty entries are skipped. count() leaves the map as it is, where [] would add the city.
    if (!city.empty() && !blocksOf.count(city)) missing.push_back(city);
  }
  // A small network of one's own lacks most of them: one warning says so.
  if (missing.size() == 1) {
    findings.warning(Findings::kWholeFile,
                     "主要都市" + quoted(missing[0]) + "がどの線にもありません");
  } else if (missing.size() > 1) {
    std::string names;
    for (const Text& city : missing) names += (names.empty() ? "" : "、") + sjisToUtf8(city);
    findings.warning(Findings::kWholeFile,
                     "主要都市 " + std::to_string(kMajorCityCount) + " のうち " +
                         std::to_string(missing.size()) + " がどの線にもありません（" + names +
                         "）",
                     "主要都市間逐次サーチでは、それらの組はどれも「見つからない」になります");
  }
}

}  // namespace senrok
