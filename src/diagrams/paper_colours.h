// Colours of the drawings on white paper: the screen's text colours in
// shades that print legibly, and the one scale that shades sections by
// their speed.
#pragma once

#include "pages/canvas.h"

namespace senrok::diagrams {

// Text colour 0..7 of the screen (1 blue, 2 red, 3 magenta, 4 green,
// 5 cyan, 6 yellow, 7 white) as a darker ink; 7 becomes grey, anything
// else black.
pages::Rgb inkOf(int screenColour);

// Black or white, whichever reads better on `background`.
pages::Rgb textOn(pages::Rgb background);

// From pale (the slowest speed of the drawing) to dark (the fastest).
class SpeedScale {
 public:
  SpeedScale(int slowest, int fastest);
  pages::Rgb colourOf(int speed) const;
  int slowest() const { return slowest_; }
  int fastest() const { return fastest_; }

 private:
  int slowest_, fastest_;
};

}  // namespace senrok::diagrams
