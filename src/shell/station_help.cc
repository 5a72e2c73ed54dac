#include "shell/station_help.h"

#include <algorithm>

#include "text/name_matching.h"
#include "text/sjis.h"

namespace senrok {
namespace {

Text helpLine(const Text& name, const std::vector<Text>& stationNames) {
  Text line = sj("「") + name + sj("」という駅はありません");
  std::vector<Text> close = closeNames(name, stationNames, kCloseNamesShown);
  if (close.empty()) return line + sj("（Tab キーで駅名を補えます）");
  line += sj("　近い駅名：");
  for (size_t i = 0; i < close.size(); ++i) line += (i ? sj("、") : Text()) + close[i];
  return line;
}

}  // namespace

void helpWithUnknownNames(Screen& screen, const QueryAnswer& answer, const std::vector<Text>& stationNames) {
  if (answer.found() || answer.sameStations) return;
  for (const Text* name : {&answer.departure, &answer.arrival}) {
    if (name->empty() || std::find(stationNames.begin(), stationNames.end(), *name) != stationNames.end()) continue;
    screen.setColour(kHelpColour);
    screen.write(helpLine(*name, stationNames));
    screen.newline();
    screen.setColour(kWhite);
  }
}

}  // namespace senrok
