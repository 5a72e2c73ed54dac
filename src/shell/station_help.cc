/*
 * Turns a failed search into advice: a name missing from the station list gets one coloured line,
 * whose suggestions come from the lookup first and from similar spellings after it. A found answer
 * or a refused pair returns before anything is written.
 */
#include "shell/station_help.h"

#include <algorithm>

#include "text/name_matching.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

Text helpLine(const Text& name, StationLookup& stations) {
  Text line = sj("「") + name + sj("」という駅はありません");
  std::vector<Text> close;
  for (const StationCandidate& c :
       stations.find(codePointsOf(sjisToUtf8(name)), kCloseNamesShown)) {
    close.push_back(stations.names()[c.station]);
  }
  // Spelling neighbours only fill the places the lookup left free, and a name both sources give is
  // kept once, at its earlier place.
  for (const Text& near : closeNames(name, stations.names(), kCloseNamesShown)) {
    if (close.size() < kCloseNamesShown &&
        std::find(close.begin(), close.end(), near) == close.end()) {
      close.push_back(near);
    }
  }
  if (close.empty()) return line + sj("（Tab キーで駅名を読みからも補えます）");
  line += sj("　近い駅名：");
  for (size_t i = 0; i < close.size(); ++i) line += (i ? sj("、") : Text()) + close[i];
  return line;
}

}  // namespace

void helpWithUnknownNames(Screen& screen, const QueryAnswer& answer, StationLookup& stations) {
  const std::vector<Text>& stationNames = stations.names();
  if (answer.found() || answer.sameStations) return;
  for (const Text* name : {&answer.departure, &answer.arrival}) {
    if (name->empty() ||
        std::find(stationNames.begin(), stationNames.end(), *name) != stationNames.end())
      continue;
    screen.setColour(kHelpColour);
    screen.write(helpLine(*name, stations));
    screen.newline();
    // The colour goes back to white, not to whatever was set before the call.
    screen.setColour(kWhite);
  }
}

}  // namespace senrok
