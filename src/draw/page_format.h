// The size of the pages a drawing is laid out on, in points.
#pragma once

namespace senrok::draw {

struct PageFormat {
  double width = 0;
  double height = 0;  // 0: one page as tall as the drawing
};

inline constexpr PageFormat kA4Landscape{841.89, 595.28};
// The width of the one tall page of an SVG drawing.
inline constexpr PageFormat kTallSheet{841.89, 0};

inline constexpr double kPageMargin = 28;

}  // namespace senrok::draw
