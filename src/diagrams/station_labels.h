// The stations over one line's axis: a tick for each, a mark on each that
// other lines also carry, and names placed so that no two overlap: flat on
// one row where there is room, on two alternating rows where names are
// close, else slanted and spread apart along the axis, each with a leader
// to its tick.
#pragma once

#include <string>
#include <vector>

#include "pages/canvas.h"

namespace senrok::diagrams {

struct StationLabel {
  double tickX = 0;
  std::string name;    // the station's name, with its place where that differs
  std::string others;  // numbers of the other lines that carry it; may be empty
};

enum class NameLayout { oneRow, twoRows, slanted };

class StationLabels {
 public:
  // Names that may reach from `low` to `high` across the page, for ticks
  // that lie right of `axisLeft`.
  StationLabels(std::vector<StationLabel> labels, double axisLeft, double low, double high,
                pages::Canvas& canvas);

  NameLayout layout() const { return layout_; }
  // The room the names need above their lowest baseline.
  double height() const { return height_; }

  // Each station as a group "station": its tick from tickTop to
  // tickBottom ("tick"), its name and numbers with the lowest baseline at
  // `baseline` ("name"), its mark at the tick's top ("shared").
  void draw(pages::Canvas& canvas, double baseline, double tickTop, double tickBottom) const;

 private:
  struct Placed {
    StationLabel label;
    double nameWidth = 0, width = 0;
    double anchorX = 0;  // where a slanted name starts
    int row = 0;         // 1 for the upper of two flat rows
  };
  bool fitsFlat(size_t stride, double low, double high) const;

  std::vector<Placed> placed_;
  NameLayout layout_ = NameLayout::oneRow;
  double height_ = 0;
  double spaceWidth_ = 0;
};

}  // namespace senrok::diagrams
