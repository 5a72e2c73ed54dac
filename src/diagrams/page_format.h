// The size of the pages a drawing is laid out on, in points.
#pragma once

#include "pages/page_size.h"

namespace senrok::diagrams {

struct PageFormat {
  double width = 0;
  double height = 0;  // 0: one page as tall as the drawing
};

inline constexpr PageFormat kA4Landscape{pages::kA4Landscape.width, pages::kA4Landscape.height};
// The width of the one tall page of an SVG drawing.
inline constexpr PageFormat kTallSheet{pages::kA4Landscape.width, 0};

inline constexpr double kPageMargin = 28;

}  // namespace senrok::diagrams
