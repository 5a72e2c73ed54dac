/*
 * Draws a title row and under it one row of explanations that runs from left to right, where the
 * measured width of each text decides where the next part starts. The caller adds the returned
 * height to its top to find where its own drawing may begin.
 */
#include "diagrams/legend.h"

#include <string>

#include "text/sjis.h"

namespace senrok::diagrams {
namespace {

using pages::Anchor;
using pages::Rgb;
using pages::TextStyle;

constexpr int kRampSteps = 24;
constexpr double kRampWidth = 144;
const Rgb kInk{0.2, 0.2, 0.2};

}  // namespace

double drawLegend(const RailwayTables& tables, const SpeedScale& scale, pages::Canvas& canvas,
                  double width, double top) {
  canvas.beginGroup("legend");
  double x = kPageMargin;
  std::string title = "路線図  " + std::to_string(tables.lineCount) + "路線";
  canvas.text(x, top + 14, title, {14, inkOf(0), Anchor::start, 0, true});
  if (!tables.asOfText.empty()) {
    canvas.text(width - kPageMargin, top + 14, sjisToUtf8(tables.asOfText),
                {9, kInk, Anchor::end, 0, false});
  }

  // The speed scale: a ramp from the slowest section to the fastest.
  double y = top + 24;
  TextStyle small{7, kInk, Anchor::start, 0, false};
  canvas.text(x, y + 8, "区間の時速", small);
  double rampLeft = x + canvas.textWidth("区間の時速", 7) + 6;
  canvas.beginGroup("speed-scale");
  for (int i = 0; i < kRampSteps; ++i) {
    // Dividing by one less than the step count makes the last step exactly the fastest speed. From
    // 60 to 260, step 1 is 60 + 200 / 23 = 68.7, which the added 0.5 rounds to 69.
    double t = double(i) / (kRampSteps - 1);
    int speed = static_cast<int>(scale.slowest() + t * (scale.fastest() - scale.slowest()) + 0.5);
    // Steps stand 144 / 24 = 6 apart but are 6.2 wide, so each overlaps the next and no hairline
    // shows between them.
    canvas.rect(rampLeft + i * kRampWidth / kRampSteps, y, kRampWidth / kRampSteps + 0.2, 10,
                scale.colourOf(speed));
  }
  TextStyle end{7, kInk, Anchor::start, 0, false};
  canvas.text(rampLeft, y + 19, std::to_string(scale.slowest()), end);
  end.anchor = Anchor::middle;
  canvas.text(rampLeft + kRampWidth / 2, y + 19,
              std::to_string((scale.slowest() + scale.fastest()) / 2), end);
  end.anchor = Anchor::end;
  canvas.text(rampLeft + kRampWidth, y + 19, std::to_string(scale.fastest()) + " km/h", end);
  canvas.endGroup();

  // The kinds, each in the ink its trains are drawn in.
  x = rampLeft + kRampWidth + 24;
  canvas.text(x, y + 8, "種別", small);
  x += canvas.textWidth("種別", 7) + 6;
  for (int t = 1; t <= kKindCount; ++t) {
    // A kind without a name takes no room, as x moves on only after a drawn one.
    if (tables.kindName[t].empty()) continue;
    canvas.rect(x, y + 1, 14, 8, inkOf(tables.kindColor[t]));
    std::string name = sjisToUtf8(tables.kindName[t]);
    canvas.text(x + 17, y + 8, name, small);
    x += 17 + canvas.textWidth(name, 7) + 10;
  }

  x += 14;
  canvas.rect(x, y + 2.5, 5, 5, kInk);
  TextStyle note = small;
  canvas.text(x + 8, y + 8, "他の路線にもある駅:", note);
  double numbersAt = x + 8 + canvas.textWidth("他の路線にもある駅:", 7) + 3;
  note.colour = inkOf(1);
  canvas.text(numbersAt, y + 8, "その路線の番号", note);
  canvas.endGroup();
  // Fixed, not measured: the lowest baseline is the speed numbers' at 24 + 19 = 43, so anything
  // added below them needs a larger value here.
  return 48;
}

void drawPageNumber(pages::Canvas& canvas, PageFormat page, int number) {
  canvas.text(page.width / 2, page.height - 14, "- " + std::to_string(number) + " -",
              {8, kInk, Anchor::middle, 0, false});
}

}  // namespace senrok::diagrams
