/*
 * Chooses where station names go, then draws them. The constructor measures every name, tries one
 * flat row, then two, and otherwise slants the names and spreads their anchors. It keeps the
 * layout with the height it needs, so a caller can reserve that room before choosing the baseline
 * for draw, which changes nothing in the object.
 */
#include "diagrams/station_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "diagrams/label_spread.h"
#include "diagrams/paper_colours.h"

namespace senrok::diagrams {
namespace {

using pages::Anchor;
using pages::Rgb;
using pages::TextStyle;

constexpr double kNameSize = 8;
constexpr double kNameRow = 11;     // pitch of flat name rows
constexpr double kNamePadding = 4;  // between two names on one row
constexpr double kSlant = 45;       // degrees, for names too dense to lie flat

const Rgb kTickInk{0.2, 0.2, 0.2};
const Rgb kLeaderInk{0.65, 0.65, 0.65};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The indices of `placed` from left to right.
template <typename T>
std::vector<size_t> leftToRight(const std::vector<T>& placed) {
  std::vector<size_t> order(placed.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stations at the same x keep their input order, so their rows are predictable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return placed[a].label.tickX < placed[b].label.tickX;
  });
  return order;
}

}  // namespace

StationLabels::StationLabels(std::vector<StationLabel> labels, double axisLeft, double low,
                             double high, pages::Canvas& canvas) {
  spaceWidth_ = canvas.textWidth(" ", kNameSize);
  for (StationLabel& l : labels) {
    Placed p;
    p.nameWidth = canvas.textWidth(l.name, kNameSize);
    p.width = p.nameWidth;
    if (!l.others.empty()) p.width += spaceWidth_ + canvas.textWidth(l.others, kNameSize);
    p.anchorX = l.tickX;
    // Moving the label comes last because the lines above still read its strings.
    p.label = std::move(l);
    placed_.push_back(std::move(p));
  }
  std::vector<size_t> order = leftToRight(placed_);
  // Rows alternate from left to right rather than in input order, matching the neighbours that
  // fitsFlat compares at stride 2.
  for (size_t i = 0; i < order.size(); ++i) placed_[order[i]].row = i % 2;

  // An empty list fits at once and still gets the height of one row.
  if (fitsFlat(1, low, high)) {
    layout_ = NameLayout::oneRow;
    height_ = kNameRow;
    return;
  }
  if (fitsFlat(2, low, high)) {
    layout_ = NameLayout::twoRows;
    height_ = 2 * kNameRow;
    return;
  }
  layout_ = NameLayout::slanted;
  // Parallel slanted names stay clear of each other when their anchors are
  // one line height apart across the slant.
  double gap = kNameSize * 1.25 / std::sin(radians(kSlant));
  std::vector<double> wanted;
  double widest = 0;
  for (const Placed& p : placed_) {
    wanted.push_back(p.label.tickX);
    widest = std::max(widest, p.width);
  }
  // The rightmost name must end on the page.
  double lastWidth = order.empty() ? 0 : placed_[order.back()].width;
  // The limit moves left by the horizontal reach of the rightmost name: a width of 40 takes about
  // 28.3 points off high.
  double right = std::max(axisLeft, high - lastWidth * std::cos(radians(kSlant)));
  std::vector<double> at = spreadLabels(wanted, gap, std::max(low, axisLeft - 50), right);
  for (size_t i = 0; i < placed_.size(); ++i) placed_[i].anchorX = at[i];
  // The widest name rises by its width times sin 45; 12 more points leave room for the height of
  // the letters.
  height_ = widest * std::sin(radians(kSlant)) + kNameSize * 1.5;
}

// Flat names centred on their ticks, every `stride`-th one on the same row:
// true when no two on a row touch and all stay within [low, high].
bool StationLabels::fitsFlat(size_t stride, double low, double high) const {
  std::vector<size_t> order = leftToRight(placed_);
  for (size_t i = 0; i < order.size(); ++i) {
    const Placed& p = placed_[order[i]];
    double x = p.label.tickX;
    if (x - p.width / 2 < low || x + p.width / 2 > high) return false;
    if (i >= stride) {
      const Placed& before = placed_[order[i - stride]];
      // Two names 30 wide at ticks 100 and 130 cannot share a row: 100 + 15 + 4 = 119 lies past
      // 130 - 15 = 115.
      if (before.label.tickX + before.width / 2 + kNamePadding > x - p.width / 2) return false;
    }
  }
  return true;
}

void StationLabels::draw(pages::Canvas& canvas, double baseline, double tickTop,
                         double tickBottom) const {
  for (const Placed& p : placed_) {
    const StationLabel& l = p.label;
    canvas.beginGroup("station");
    canvas.beginGroup("tick");
    canvas.line(l.tickX, tickTop, l.tickX, tickBottom, kTickInk, 0.8);
    canvas.endGroup();
    TextStyle name{kNameSize, kTickInk, Anchor::start, 0, false};
    TextStyle others{kNameSize, inkOf(1), Anchor::start, 0, false};
    canvas.beginGroup("name");
    if (layout_ == NameLayout::slanted) {
      canvas.line(l.tickX, tickTop, p.anchorX, baseline + 2, kLeaderInk, 0.4);
      name.rotateDegrees = others.rotateDegrees = kSlant;
      canvas.text(p.anchorX, baseline, l.name, name);
      if (!l.others.empty()) {
        double along = p.nameWidth + spaceWidth_;
        // The numbers continue on the name's slanted baseline; y shrinks along it because it grows
        // down the page.
        canvas.text(p.anchorX + along * std::cos(radians(kSlant)),
                    baseline - along * std::sin(radians(kSlant)), l.others, others);
      }
    } else {
      // Row 1 sits 11 points above the baseline, within the 22 that height_ reserves for two rows.
      double y = baseline - (layout_ == NameLayout::twoRows && p.row == 1 ? kNameRow : 0);
      double start = l.tickX - p.width / 2;
      canvas.text(start, y, l.name, name);
      if (!l.others.empty()) canvas.text(start + p.nameWidth + spaceWidth_, y, l.others, others);
    }
    canvas.endGroup();
    if (!l.others.empty()) {
      canvas.beginGroup("shared");
      // Taking off half the side both ways centres the square on the tick's top.
      canvas.rect(l.tickX - 2.5, tickTop - 2.5, 5, 5, kTickInk);
      canvas.endGroup();
    }
    canvas.endGroup();
  }
}

}  // namespace senrok::diagrams
